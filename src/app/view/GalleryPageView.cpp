/*
 * Shows one picture of a list at a time, with a caption that slides up and, for videos, a play
 * icon. A swipe changes the index, changeImage() slides the old picture out, loadPicture() clears
 * it and starts the download, and showPicture() or showError() ends it. The handles of the load
 * and the tweens are kept so that leaving or destroying the page can call them off. The first load
 * starts in build(), before the page is on the stage, so didEnter() catches up on the preloader
 * and the tracking.
 */
#include "app/view/GalleryPageView.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/controller/events/VideoEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/util/Layout.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "content/net/facades/GATrackingEvent.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Colour.h"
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
constexpr double kTitleTop = 10;
constexpr double kRoomBelowTitle = 18;
constexpr double kTitleMargins = 28;
// An opened caption stops this much short of the panel's full height.
constexpr double kSlideShortfall = 2;

// In whole density steps.
constexpr double kPanelX = 6;
constexpr QPointF kTitleInset(14, 10);
constexpr double kCaptionMargins = 28;
constexpr double kCaptionDrop = 25;
constexpr double kButtonMargin = 6;
constexpr QPointF kLabelPosition(11, 7);
constexpr QSizeF kPhoneButton(144, 47);
constexpr QSizeF kOtherButton(111, 33);

constexpr double kPlayIconScale = 2;
constexpr QColor kPanelColor = rgb(0x000000, 0.8);

constexpr Duration kSlideOutTime = 500ms;
constexpr Duration kFadeInTime = 1000ms;
constexpr Duration kPlayIconOutTime = 200ms;
constexpr Duration kPlayIconInTime = 500ms;
constexpr Duration kCaptionTime = 500ms;

// The side margin is taken off twice but the top only once, so the area reaches the lower edge:
// 1024 by 600 leaves 1012 by 496.
QSizeF areaSize()
{
    return ScreenUtils::applicationSize() - QSize(2 * kAreaPosition.x(), kAreaPosition.y());
}

TextStyle titleStyle()
{
    return densityStyle("bigPhotoCaptionTitle");
}

} // namespace

void GalleryPageView::build()
{
    isVideoGallery_ = state() == ApplicationStates::VIDEO_GALLERY;
    // Set before the caption and the first picture are made, as both read the current item.
    data_ = data().item<QList<GalleryMedia>>(0);
    // Only the whole part counts: 1.5 becomes 1 and 2.25 becomes 2. buildCaption() multiplies its
    // positions by it, so it must be set first.
    dpiScale_ = static_cast<int>(ScreenUtils::dpiScale());

    setOpaqueBackground(Qt::white);
    bigPhoto_->moveTo(kAreaPosition);
    if (isVideoGallery_) {
        playIcon_ = add<Sprite>();
        playIcon_->add<Artwork>("LandingPageFeaturedVideoPlayButton", kPlayIconScale);
    }
    buildCaption();
    // There is no picture yet, so this loads the first one at once, without a slide.
    changeImage();
    topNav_ = add<SubNavigationView>(isVideoGallery_ ? "Video Gallery" : "Photo Gallery");
    topNav_->setBackButton(true);
}

void GalleryPageView::buildCaption()
{
    moreInfoBtn_ = add<Sprite>();
    moreLabel_ = VLTTextField::addTo(*moreInfoBtn_, densityStyle("archiveButtonLabel").text("More Info"));
    moreLabel_->moveTo(kLabelPosition * dpiScale_);
    // Above 160 dpi the label's style grows faster than the button: it is made as much smaller as it must be
    // to end within the button.
    shrinkToWidth(*moreLabel_, buttonSize().width() - moreLabel_->x());
    moreInfoBtn_->fillRect({{}, buttonSize()}, Palette::kDarkRed);
    listen(*moreInfoBtn_, PointerEvent::PRESS, [this] { toggleCaption(); });

    captionBg_ = add<Sprite>();
    captionBg_->setName("captionBg");
    captionBg_->setX(kPanelX * dpiScale_);
    title_ = VLTTextField::addTo(*this, titleStyle().text(currentItem().title));
    // The width of 0 only holds until layOutCaption() sets the real one.
    caption_ = VLTTextField::addTo(*this, {}, TextFieldOptions::wrapped(0));
}

// Worked out anew on each call, so it follows the text now set: a title 30 high and a caption 40
// high give 10 + 30 + 18 + 40 = 98.
double GalleryPageView::panelHeight() const
{
    return kTitleTop + title_->height() + kRoomBelowTitle + caption_->height();
}

// A phone held upright gets the larger button. At a density step of 2 that is 288 by 94, and 222
// by 66 everywhere else.
QSizeF GalleryPageView::buttonSize() const
{
    const bool isPortraitPhone = ScreenUtils::currentDeviceState() == DeviceState::PortraitPhone;
    return (isPortraitPhone ? kPhoneButton : kOtherButton) * dpiScale_;
}

void GalleryPageView::didEnter()
{
    // The swipe listener below depends on gesture input.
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
    } else if (isImageLoaded_) {
        // showPicture() does not track while the page is not live, so a picture that was ready
        // before the entry is counted here.
        trackPicture();
    }
}

void GalleryPageView::willLeave()
{
    // The end of this slide would start a new load on a page that is leaving.
    slidingOut_.cancel();
    if (loading_.isActive()) {
        loading_.cancel();
        // The load's callback is what normally hides the preloader, and a cancelled load is not
        // expected to run it.
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
    }
}

void GalleryPageView::destroy()
{
    PageView::destroy();
    loading_.cancel();
    slidingOut_.cancel();
    fadingIn_.cancel();
    fadingPlayIcon_.cancel();
    captionSliding_.clear();
    // The page slides out whole: what it shows goes once it has left the screen.
    if (!stage()) {
        bigPhoto_->removeChildren();
        picture_.reset();
        // Null after a first pass through here, so a repeated call leaves the bar alone.
        if (topNav_) {
            topNav_->removeFromParent();
            topNav_.reset();
        }
    }
}

void GalleryPageView::layOut()
{
    // Without the clear, an older and larger rectangle would still show around the new one after
    // the area has shrunk.
    bigPhoto_->clearGraphics();
    bigPhoto_->fillRect({{}, areaSize()}, Qt::black);
    if (picture_) {
        placePicture();
    }
    if (playIcon_) {
        centre(*playIcon_, {kAreaPosition, areaSize()});
    }
    layOutCaption();
    topNav_->onStageResize();
}

void GalleryPageView::layOutCaption()
{
    // A slide under way ends where the layout puts the caption.
    captionSliding_.clear();
    // Dropping the slide also drops its completion callback, which would have turned the button on
    // again; without this line it could stay dead.
    moreInfoBtn_->setTouchEnabled(true);

    // As wide as the photo area, or as a picture that overhangs it.
    const double width = std::max(areaSize().width(), bigPhoto_->width());
    const double height = ScreenUtils::applicationHeight();
    // Open, the panel ends at the bottom of the screen; closed, it starts just below it and only
    // the button, which sits on its upper edge, remains in view.
    const double top = height - (moreInfoState_ ? panelHeight() : 0);
    captionBg_->clearGraphics();
    captionBg_->fillRect({0, 0, width, panelHeight()}, kPanelColor);
    captionBg_->setY(top);
    title_->setWidth(width - kTitleMargins);
    title_->moveTo(captionBg_->x() + (kTitleInset.x() * dpiScale_), top + (kTitleInset.y() * dpiScale_));
    caption_->setWidth(width - (kCaptionMargins * dpiScale_));
    caption_->moveTo(title_->x(), title_->y() + (kCaptionDrop * dpiScale_));
    moreInfoBtn_->moveTo(ScreenUtils::applicationWidth() - (kButtonMargin * dpiScale_) - buttonSize().width(),
                         top - buttonSize().height());
}

void GalleryPageView::toggleCaption()
{
    // A press during the slide would measure from a panel still on the move, so the button rests
    // until the slide completes or a layout ends it.
    moreInfoBtn_->setTouchEnabled(false);
    const double height = ScreenUtils::applicationHeight();
    // On a screen 1000 high with a panel of 150.5, opening goes to trunc(1000 - 150.5 + 2) = 851
    // and closing goes to 1000, just out of sight.
    const double target = moreInfoState_ ? height : std::trunc(height - panelHeight() + kSlideShortfall);
    moreInfoState_ = !moreInfoState_;
    // The title, the caption and the button move by the panel's own distance, so the four parts
    // keep their places relative to each other.
    const double distance = target - captionBg_->y();
    captionSliding_.clear();
    captionSliding_ += tween(*captionBg_, kCaptionTime,
                             {.y = target, .onComplete = [this] { moreInfoBtn_->setTouchEnabled(true); }});
    for (const DisplayObjectPtr& part :
         {DisplayObjectPtr(title_), DisplayObjectPtr(caption_), DisplayObjectPtr(moreInfoBtn_)}) {
        captionSliding_ += tween(*part, kCaptionTime, {.y = part->y() + distance});
    }
}

// Fits a large picture by its longer side, a square one by its height. The other side is not
// checked: a picture of 900 by 1000 in an area of 400 by 500 becomes 450 wide and overhangs by 25
// on each side.
void GalleryPageView::placePicture()
{
    if (resizablePhoto_) {
        const QSize size = picture_->image().size();
        if (size.width() > size.height()) {
            picture_->scaleToWidth(areaSize().width());
        } else {
            picture_->scaleToHeight(areaSize().height());
        }
    }
    centre(*picture_, {{}, areaSize()});
}

// A direction of -1 goes forward, say from index 2 to 3, and sends the old picture off to the
// left; +1 goes back. A swipe past either end, or with no sideways part, changes neither the index
// nor the picture.
void GalleryPageView::onSwipe(int direction)
{
    lastSwipeDirection_ = direction;
    const int index = currentImageIndex_ - direction;
    if (direction == 0 || index < 0 || index >= data_.size()) {
        return;
    }
    currentImageIndex_ = index;
    VLTTextField::setText(*title_, titleStyle().text(currentItem().title));
    VLTTextField::setText(*caption_, {});
    changeImage();
}

void GalleryPageView::changeImage()
{
    // Nothing can slide out on the first load, while a load is still running or after one has
    // failed, so the new load starts at once.
    if (!picture_) {
        loadPicture();
        return;
    }
    // A picture wider than the screen travels its own width: 1300 on a screen of 1000 moves by
    // 1300.
    const double distance = std::max<double>(ScreenUtils::applicationWidth(), picture_->width());
    slidingOut_ = tween(*picture_, kSlideOutTime,
                        {.x = lastSwipeDirection_ * distance, .onComplete = [this] { loadPicture(); }});
}

void GalleryPageView::loadPicture()
{
    fadePlayIcon(0, kPlayIconOutTime);
    dispatch(VLTEvent(VLTEvent::SHOW_PRELOADER));
    bigPhoto_->removeChildren();
    // Leaves no picture while the load runs, which is how changeImage() and layOut() know there is
    // nothing to move or place.
    picture_.reset();
    isImageLoaded_ = false;
    loading_ = ImageLoader::load(currentItem().imageURL, [this](const QImage& image) {
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
        // A failed load arrives as a null image; isImageLoaded_ then stays false and nothing is
        // tracked.
        if (image.isNull()) {
            showError();
        } else {
            showPicture(image);
        }
    });
}

void GalleryPageView::showPicture(const QImage& image)
{
    isImageLoaded_ = true;
    // The exchange empties the member as it hands the message over, so the next failure makes a
    // new one.
    if (const auto message = std::exchange(errorMessage_, nullptr)) {
        message->removeFromParent();
    }
    if (isLive()) {
        trackPicture();
    }
    fadePlayIcon(1, kPlayIconInTime);
    // boundedTo() takes the smaller value for each side: 900 by 500 becomes 800 by 500, which
    // differs, so the picture is fitted to the area, while 640 by 480 stays the same and is only
    // centred.
    resizablePhoto_ = image.size().boundedTo(kLargestUnfitted) != image.size();
    picture_ = bigPhoto_->add<Bitmap>(image);
    placePicture();
    // Starts out wholly black and loses the tint over a second, so the picture rises out of the
    // black area behind it.
    picture_->setTint(QColor(Qt::black));
    fadingIn_ = tween(*picture_, kFadeInTime, {.tint = Tint{Qt::black, 0}});
}

// Failures in a row share one message, which is only centred again; the next picture that loads
// removes it.
void GalleryPageView::showError()
{
    if (!errorMessage_) {
        errorMessage_ = VLTTextField::addTo(
            *this, densityStyle("galleryError").text("We're sorry.  There was an error loading this image."),
            TextFieldOptions::wrapped(kErrorWidth));
    }
    centre(*errorMessage_, {{}, ScreenUtils::applicationSize()});
}

void GalleryPageView::trackPicture()
{
    dispatch(GATrackingEvent(currentItem().title));
}

// A photo gallery has no play icon, so callers need not check which kind of gallery this is.
void GalleryPageView::fadePlayIcon(double alpha, Duration duration)
{
    if (playIcon_) {
        fadingPlayIcon_ = tween(*playIcon_, duration, {.alpha = alpha});
    }
}

} // namespace korvessa
