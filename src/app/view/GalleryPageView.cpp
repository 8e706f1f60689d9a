#include "app/view/GalleryPageView.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/controller/events/VideoEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/util/Layout.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/gallery/GalleryCaptionPanel.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "content/net/facades/GATrackingEvent.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/io/ImageLoader.h"
#include "platform/motion/Tween.h"

namespace korvessa {
namespace {

// In pixels.
constexpr QPoint kAreaPosition(6, 104);
/// A picture within this size is shown as it is.
constexpr QSize kLargestUnfitted(800, 600);
constexpr double kErrorWidth = 300;

constexpr double kPlayIconScale = 2;

constexpr Duration kSlideOutTime = 500ms;
constexpr Duration kFadeInTime = 1000ms;
constexpr Duration kPlayIconOutTime = 200ms;
constexpr Duration kPlayIconInTime = 500ms;

QSizeF areaSize()
{
    return ScreenUtils::applicationSize() - QSize(2 * kAreaPosition.x(), kAreaPosition.y());
}

} // namespace

void GalleryPageView::build()
{
    const bool isVideoGallery = state() == ApplicationStates::VIDEO_GALLERY;
    media_ = data().item<QList<GalleryMedia>>(0);

    setOpaqueBackground(Qt::white);
    bigPhoto_->moveTo(kAreaPosition);
    if (isVideoGallery) {
        playIcon_ = add<Sprite>();
        playIcon_->add<Artwork>("LandingPageFeaturedVideoPlayButton", kPlayIconScale);
    }
    caption_ = add<GalleryCaptionPanel>();
    caption_->setTitle(currentItem().title);
    topNav_ = add<SubNavigationView>(isVideoGallery ? "Video Gallery" : "Photo Gallery");
    topNav_->setBackButton(true);
    loadPicture();
}

void GalleryPageView::didEnter()
{
    stage()->pointer().setInputMode(InputMode::Gestures);
    whileShown(bigPhoto_->on(SwipeEvent::SWIPE, [this](const SwipeEvent& swipe) { onSwipe(swipe.offsetX); }));
    whileShown(topNav_->backButton().on(PointerEvent::PRESS, [this] {
        dispatch(NavigationEvent::requestPage({.transition = NavigationTransitionTypes::REPLACE_POP}));
    }));
    if (playIcon_) {
        whileShown(playIcon_->on(PointerEvent::PRESS, [this] {
            dispatch(VideoEvent(currentItem().title, currentItem().videoURL));
        }));
    }

    // The first load began before the page was on the stage, where nobody could hear of it.
    if (loading_.isActive()) {
        dispatch(VLTEvent(VLTEvent::SHOW_PRELOADER));
    } else if (picture_) {
        trackPicture();
    }
}

void GalleryPageView::willLeave()
{
    slidingOut_.cancel();
    if (loading_.isActive()) {
        loading_.cancel();
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
    }
}

void GalleryPageView::layOut()
{
    bigPhoto_->clearGraphics();
    bigPhoto_->fillRect({{}, areaSize()}, Qt::black);
    if (picture_) {
        placePicture();
    }
    if (playIcon_) {
        centre(*playIcon_, {kAreaPosition, areaSize()});
    }
    caption_->layOut();
    topNav_->onStageResize();
}

void GalleryPageView::placePicture()
{
    const QSize size = picture_->image().size();
    if (size.boundedTo(kLargestUnfitted) != size) {
        if (size.width() > size.height()) {
            picture_->scaleToWidth(areaSize().width());
        } else {
            picture_->scaleToHeight(areaSize().height());
        }
    }
    centre(*picture_, {{}, areaSize()});
}

void GalleryPageView::onSwipe(int direction)
{
    const int index = currentImageIndex_ - direction;
    if (index < 0 || index >= media_.size()) {
        return;
    }
    currentImageIndex_ = index;
    caption_->setTitle(currentItem().title);
    if (!picture_) {
        loadPicture();
        return;
    }
    const double distance = std::max<double>(ScreenUtils::applicationWidth(), picture_->width());
    slidingOut_ =
        tween(*picture_, kSlideOutTime, {.x = direction * distance, .onComplete = [this] { loadPicture(); }});
}

void GalleryPageView::loadPicture()
{
    fadePlayIcon(0, kPlayIconOutTime);
    dispatch(VLTEvent(VLTEvent::SHOW_PRELOADER));
    bigPhoto_->removeChildren();
    picture_.reset();
    loading_ = ImageLoader::load(currentItem().imageURL, [this](const QImage& image) {
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
        if (const auto message = std::exchange(errorMessage_, nullptr)) {
            message->removeFromParent();
        }
        if (image.isNull()) {
            showError();
        } else {
            showPicture(image);
        }
    });
}

void GalleryPageView::showPicture(const QImage& image)
{
    if (isLive()) {
        trackPicture();
    }
    fadePlayIcon(1, kPlayIconInTime);
    picture_ = bigPhoto_->add<Bitmap>(image);
    placePicture();
    picture_->setTint(QColor(Qt::black));
    fadingIn_ = tween(*picture_, kFadeInTime, {.tint = Tint{Qt::black, 0}});
}

void GalleryPageView::showError()
{
    errorMessage_ = VLTTextField::addTo(
        *this, densityStyle("galleryError").text("We're sorry.  There was an error loading this image."),
        TextFieldOptions::wrapped(kErrorWidth));
    centre(*errorMessage_, {{}, ScreenUtils::applicationSize()});
}

void GalleryPageView::trackPicture()
{
    dispatch(GATrackingEvent(currentItem().title));
}

void GalleryPageView::fadePlayIcon(double alpha, Duration duration)
{
    if (playIcon_) {
        fadingPlayIcon_ = tween(*playIcon_, duration, {.alpha = alpha});
    }
}

} // namespace korvessa
