/*
 * Builds and lays out the shop and donate pages, which differ only in the `Design` they pass up.
 * The constructor makes the children once, with a copy for each orientation, and `layOut` shows
 * the one that fits and places everything below the bar. The photo arrives through a callback that
 * lays the page out again. Releasing the button dispatches the design's address, which the
 * mediator relays.
 */
#include "app/view/PromoPageView.h"

#include "app/controller/events/WebViewEvent.h"
#include "app/model/BackgroundImageModel.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "content/net/facades/GATrackingEvent.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"
#include "platform/io/ImageLoader.h"
#include "platform/io/Settings.h"

namespace korvessa {
namespace {

constexpr double kSpacing = 25; // pixels
/// How far inside the copy's art its text begins, in pixels.
constexpr double kCopyInset = 3;
constexpr double kPhoneMargin = 10; // dp
// Replaces the design's own share on tablets, so the donate page's 0.4 counts on phones only.
constexpr double kTabletPhotoShare = 0.5;

} // namespace

TeamArvaniaShopPageView::TeamArvaniaShopPageView()
    : PromoPageView({.title = "Team Arvania Shop",
                     .art = "Shop",
                     .photo = "assets/images/shopImage.jpg",
                     .address = Settings::current().web.shopOrigin + '/',
                     .stretchesCopy = true})
{
}

DonatePageView::DonatePageView()
    : PromoPageView({.title = "Donate",
                     .art = "Donate",
                     .photo = "assets/images/donateImage.jpg",
                     .smoothsPhoto = false,
                     .address = Settings::current().web.campaignOrigin + "/Content/index.aspx",
                     .phonePhotoShare = 0.4})
{
}

PromoPageView::PromoPageView(Design design) : SnapshotPageView(Palette::kPage), design_(std::move(design))
{
    Sprite& page = wrapper();
    const double scale = ScreenUtils::dpiScale();
    gradient_ = page.add<Artwork>("SubPageBackgroundGradiant");
    page.add<Artwork>("SolaraRings", scale);
    photoFrame_ = page.add<Sprite>();
    photo_ = photoFrame_->add<Bitmap>();
    photo_->setSmoothing(design_.smoothsPhoto);
    portraitCopy_ = page.add<Artwork>(design_.art + "CopyPortrait", scale);
    landscapeCopy_ = page.add<Artwork>(design_.art + "CopyLandscape", scale);
    button_ = page.add<Sprite>();
    button_->add<Artwork>(design_.art + "Button", scale);
    bar_ = page.add<SubNavigationView>(design_.title);

    listen(*button_, PointerEvent::RELEASE, [this] {
        dispatch(GATrackingEvent("CLICKED"));
        dispatch(WebViewEvent(design_.address));
    });
    // The layout is repeated because the photo is scaled and centred by its own size, which comes
    // with the image. While the page is away `onStageResize` does nothing, and the layout on
    // entering makes up for it.
    own(ImageLoader::loadPackaged(design_.photo, [this](const QImage& image) {
        photo_->setImage(image);
        onStageResize();
    }));
}

void PromoPageView::didEnter()
{
    BackgroundImageModel::api().release();
}

void PromoPageView::layOut()
{
    // The bar is resized first, since the view port's top and height used below are read from it.
    bar_->onStageResize();
    gradient_->setWidth(ScreenUtils::applicationWidth());
    photoFrame_->setY(bar_->getViewportY());
    portraitCopy_->setVisible(ScreenUtils::isPortrait());
    landscapeCopy_->setVisible(!ScreenUtils::isPortrait());
    if (ScreenUtils::isPortrait()) {
        layOutPortrait();
    } else {
        layOutLandscape();
    }
}

void PromoPageView::layOutPortrait()
{
    const double width = ScreenUtils::applicationWidth();
    const double share = ScreenUtils::isTablet() ? kTabletPhotoShare : design_.phonePhotoShare;
    // With a view port 800 pixels high, the donate page's frame on a phone is 800 * 0.4 = 320
    // pixels high.
    photoFrame_->setClip(QRectF(0, 0, width, bar_->getViewportHeight() * share));
    photo_->scaleToWidth(width);
    // Undoes the offset that a landscape layout may have left.
    photo_->setX(0);

    if (!ScreenUtils::isTablet()) {
        portraitCopy_->scaleToWidth(width - 2 * dp(kPhoneMargin));
    }
    portraitCopy_->moveTo((width - portraitCopy_->width()) / 2, photoFrame_->bottom() + kSpacing);
    button_->moveTo((width - button_->width()) / 2, portraitCopy_->bottom() + kSpacing);
}

void PromoPageView::layOutLandscape()
{
    const double half = ScreenUtils::applicationWidth() / 2.0;
    photoFrame_->setClip(QRectF(0, 0, half, bar_->getViewportHeight()));
    photo_->scaleToHeight(bar_->getViewportHeight());
    // Centres the photo in its half. With a half of 500 and a photo 800 wide, x is -150, and the
    // clip cuts 150 pixels off each side.
    photo_->setX((half - photo_->width()) / 2);

    if (design_.stretchesCopy) {
        landscapeCopy_->scaleToWidth(half - kSpacing);
    }
    // The art starts 25 - 3 = 22 pixels past the middle, so that its text lines up with the
    // button, which starts at 25.
    landscapeCopy_->moveTo(half + kSpacing - kCopyInset,
                           (ScreenUtils::applicationHeight() - landscapeCopy_->height()) / 2);
    button_->moveTo(half + kSpacing, landscapeCopy_->bottom() + kSpacing);
}

} // namespace korvessa
