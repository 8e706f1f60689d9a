#pragma once

#include "app/view/PageView.h"
#include "content/vo/GalleryMedia.h"
#include "platform/motion/Clock.h"

namespace korvessa {

class Bitmap;
class SubNavigationView;
class TextField;

/// Photos, or the posters of videos, one at a time; a swipe turns to the next or the previous. "More Info"
/// slides a caption with the item's title up from the bottom edge. It slides live, and takes no shared
/// scroller.
///
/// It raises `SHOW_PRELOADER` and `HIDE_PRELOADER` around each load, `TRACK` for each picture that it shows,
/// and `PLAY_VIDEO`. When it leaves it stops its own load and tweens, and takes its preloader down.
class GalleryPageView final : public PageView {
public:
    QNXScroller* mainScroller() const override { return nullptr; }
    void setMainScroller(QNXScroller*) override {}

    void onTransitionOutComplete() override { destroy(); }
    /// Lets go of the picture, its load, the bar and the tweens of this page. Other pages' tweens run on.
    void destroy() override;

private:
    void build() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;

    void buildCaption();
    void layOutCaption();
    void toggleCaption();
    double panelHeight() const;
    QSizeF buttonSize() const;
    void placePicture();
    GalleryMedia currentItem() const { return data_.value(currentImageIndex_); }

    void onSwipe(int direction);
    void changeImage();
    void loadPicture();
    void showPicture(const QImage& image);
    void showError();
    void trackPicture();
    void fadePlayIcon(double alpha, Duration duration);

    QList<GalleryMedia> data_;
    bool isVideoGallery_ = false;
    std::shared_ptr<Sprite> bigPhoto_ = add<Sprite>();
    std::shared_ptr<Sprite> captionBg_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> caption_;
    std::shared_ptr<Sprite> moreInfoBtn_;
    std::shared_ptr<Sprite> playIcon_;
    bool moreInfoState_ = false;
    /// The whole part of the density's scale: the gallery's sizes grow by whole steps.
    int dpiScale_ = 1;
    std::shared_ptr<TextField> moreLabel_;
    bool resizablePhoto_ = false;
    int currentImageIndex_ = 0;
    int lastSwipeDirection_ = 0;
    std::shared_ptr<SubNavigationView> topNav_;
    DisplayObjectPtr errorMessage_;
    bool isImageLoaded_ = false;
    std::shared_ptr<Bitmap> picture_; ///< null while there is none to show

    Subscription loading_;
    Subscription slidingOut_;
    Subscription fadingIn_;
    Subscription fadingPlayIcon_;
    Subscriptions captionSliding_;
};

} // namespace korvessa
