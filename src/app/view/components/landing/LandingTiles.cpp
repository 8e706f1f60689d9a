#include "app/view/components/landing/LandingTiles.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VideoEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/managers/GetNGBIconManager.h"
#include "app/util/Donation.h"
#include "app/util/ScreenUtils.h"
#include "app/util/ShortenTextUtil.h"
#include "platform/controls/Tap.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Colour.h"
#include "platform/io/ImageLoader.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kShadowBlur = 5;
constexpr double kTallIconHeight = 67;
constexpr double kWideIconWidth = 75;
constexpr double kIconLift = 5;
constexpr double kCircleDiameter = 235;
constexpr QRectF kCircleCaptionArea(34, 162, 167, 44);
constexpr QRectF kVideoTitleArea(60, 170, 232, 45);

constexpr double kShadowAngle = 60;
constexpr double kShadowStrength = 0.95;
constexpr int kCaptionLines = 2;

/// `text` on up to two lines, halfway down `area`.
DisplayObjectPtr makeCaption(const QString& text, const TextStyle& style, const QRectF& area)
{
    const auto field = ShortenTextUtil::createFitted(style, text, dp(area.width()), kCaptionLines);
    field->moveTo(dp(area.x()), dp(area.center().y()) - field->height() / 2);
    return field;
}

} // namespace

DropShadow landingTileShadow(double alpha)
{
    return {.distance = 1,
            .angle = kShadowAngle,
            .colour = rgb(0x000000, alpha),
            .blur = dp(kShadowBlur),
            .strength = kShadowStrength};
}

LandingTile::LandingTile(Action action)
{
    setCacheAsBitmap(true);
    own(onTap(*this, std::move(action),
              {.watch = TapPolicy::Watch::Vertical, .offControl = TapPolicy::OffControl::Holds}));
}

void LandingTile::requestPage(ApplicationStates state, PageDataPtr data)
{
    dispatch(NavigationEvent::requestPage({.state = state, .data = std::move(data)}, Bubbles::Yes));
}

void LandingTile::takeTouchesOnDisc()
{
    for (const DisplayObjectPtr& child : children()) {
        child->setTouchEnabled(false);
    }
    fillCircle(bounds().center(), bounds().width() / 2, Qt::transparent);
}

void LandingTile::loadPicture(const QString& address, const DisplayObjectPtr& mask)
{
    const auto picture = std::make_shared<Bitmap>();
    picture->setMask(mask);
    addChildAt(picture, 0);
    own(ImageLoader::load(address, {.size = QSizeF(mask->width(), mask->height()).toSize()},
                          [picture](const QImage& image) { picture->setImage(image); }));
}

LandingPageSportFeatureComponent::LandingPageSportFeatureComponent(const QString& ngbId)
    : LandingTile([this, ngbId] { requestPage(ApplicationStates::SPORTS_DETAILS, PageData::of(ngbId)); })
{
    const auto art = add<Artwork>("LandingPageSportFeature", ScreenUtils::dpiScale());

    const auto icon = GetNGBIconManager().getIcon(ngbId, {dp(kWideIconWidth), dp(kTallIconHeight)});
    icon->moveTo((art->width() - icon->width()) / 2, (art->height() - icon->height()) / 2 - dp(kIconLift));
    icon->setTint(Qt::white);
    addChild(icon);

    setShadow(landingTileShadow(1));
    takeTouchesOnDisc();
}

LandingPageCircleFeatureComponent::LandingPageCircleFeatureComponent(const QString& imageUrl,
                                                                     const QString& caption,
                                                                     ApplicationStates type,
                                                                     const std::any& data)
    : LandingTile([this, type, data] { requestPage(type, PageData::of(data)); })
{
    const double radius = dp(kCircleDiameter) / 2;
    const auto disc = std::make_shared<Shape>();
    disc->fillCircle({radius, radius}, radius, Qt::white);
    fillCircle({radius, radius}, radius, Qt::white);
    loadPicture(imageUrl, disc);

    add<Artwork>("LandingPageCircleFeature", ScreenUtils::dpiScale());
    addChild(makeCaption(caption, densityStyle("landingCircleCaption"), kCircleCaptionArea));

    setShadow(landingTileShadow());
    takeTouchesOnDisc();
}

LandingPageVideoFeatureComponent::LandingPageVideoFeatureComponent(const QString& imageUrl,
                                                                   const QString& title,
                                                                   const QString& videoUrl)
    : LandingTile([this, title, videoUrl] { dispatch(VideoEvent(title, videoUrl)); })
{
    loadPicture(imageUrl, std::make_shared<Artwork>("LandingPageVideoMask", ScreenUtils::dpiScale()));
    add<Artwork>("LandingPageVideoFeature", ScreenUtils::dpiScale());
    addChild(makeCaption(title, densityStyle("landingVideoTitle"), kVideoTitleArea));
    setShadow(landingTileShadow());
}

LandingPageDonateBtnComponent::LandingPageDonateBtnComponent()
    : LandingTile([this] { requestDonationPage(*this); })
{
    add<Artwork>("DonateBtn", ScreenUtils::dpiScale());
    setShadow(landingTileShadow());
    takeTouchesOnDisc();
}

} // namespace korvessa
