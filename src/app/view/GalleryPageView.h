#pragma once

#include "app/view/PageView.h"
#include "content/vo/GalleryMedia.h"
#include "platform/motion/Clock.h"

namespace korvessa {

class Bitmap;
class GalleryCaptionPanel;
class SubNavigationView;

/// Photos, or the posters of videos, one at a time; a swipe turns to the next or the previous. It slides
/// live.
///
/// It raises `SHOW_PRELOADER` and `HIDE_PRELOADER` around each load, `TRACK` for each picture that it shows,
/// and `PLAY_VIDEO`. When it leaves it stops its own load and tweens, and takes its preloader down.
class GalleryPageView final : public PageView {
private:
    void build() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;

    void placePicture();
    GalleryMedia currentItem() const { return media_.value(currentImageIndex_); }

    void onSwipe(int direction);
    void loadPicture();
    void showPicture(const QImage& image);
    void showError();
    void trackPicture();
    void fadePlayIcon(double alpha, Duration duration);

    QList<GalleryMedia> media_;
    int currentImageIndex_ = 0;
    std::shared_ptr<Sprite> bigPhoto_ = add<Sprite>();
    std::shared_ptr<Bitmap> picture_; ///< null while there is none to show
    std::shared_ptr<Sprite> playIcon_;
    std::shared_ptr<GalleryCaptionPanel> caption_;
    std::shared_ptr<SubNavigationView> topNav_;
    DisplayObjectPtr errorMessage_;

    Subscription loading_;
    Subscription slidingOut_;
    Subscription fadingIn_;
    Subscription fadingPlayIcon_;
};

} // namespace korvessa
