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

/// `text` on up to `lines` lines, halfway down `area`.
DisplayObjectPtr makeCaption(const QString& text, const TextStyle& style, const QRectF& area,
                             int lines = kCaptionLines)
{
    const auto field = ShortenTextUtil::createFitted(style, text, dp(area.width()), lines);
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

LandingTile::LandingTile()
{
    setCacheAsBitmap(true);
    addListeners();
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { armed_.cancel(); });
}

void LandingTile::addListeners()
{
    armed_ = onTap(*this, [this] { onRelease(); },
                   {.watch = TapPolicy::Watch::Vertical, .offControl = TapPolicy::OffControl::Holds});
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

LandingPageSportFeatureComponent::LandingPageSportFeatureComponent()
{
    setShadow(landingTileShadow(1));
}

void LandingPageSportFeatureComponent::setGuid(const QString& guid)
{
    guid_ = guid;
    removeChildren();
    const auto art = add<Artwork>("LandingPageSportFeature", ScreenUtils::dpiScale());

    const auto icon = GetNGBIconManager().getIcon(guid, {dp(kWideIconWidth), dp(kTallIconHeight)});
    icon->moveTo((art->width() - icon->width()) / 2, (art->height() - icon->height()) / 2 - dp(kIconLift));
    icon->setTint(Qt::white);
    addChild(icon);
    takeTouchesOnDisc();
}

void LandingPageSportFeatureComponent::onRelease()
{
    requestPage(type_, PageData::of(guid_));
}

LandingPageCircleFeatureComponent::LandingPageCircleFeatureComponent(const QString& imageUrl,
                                                                     const QString& caption)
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

void LandingPageCircleFeatureComponent::onRelease()
{
    requestPage(type_, data_.has_value() ? PageData::of(data_) : PageData::of(guid_));
}

LandingPageVideoFeatureComponent::LandingPageVideoFeatureComponent(const QString& imageUrl,
                                                                   const QString& title,
                                                                   const QString& subtitle)
    : title_(title)
{
    loadPicture(imageUrl, std::make_shared<Artwork>("LandingPageVideoMask", ScreenUtils::dpiScale()));
    add<Artwork>("LandingPageVideoFeature", ScreenUtils::dpiScale());
    const TextStyle style = densityStyle("landingVideoTitle");
    if (subtitle.isEmpty()) {
        addChild(makeCaption(title, style, kVideoTitleArea));
    } else {
        // The title keeps the upper line, and the subtitle takes the lower one.
        const QRectF upper = kVideoTitleArea.adjusted(0, 0, 0, -kVideoTitleArea.height() / 2);
        addChild(makeCaption(title, style, upper, 1));
        addChild(makeCaption(subtitle.toUpper(), style, upper.translated(0, upper.height()), 1));
    }
    setShadow(landingTileShadow());
}

void LandingPageVideoFeatureComponent::onRelease()
{
    dispatch(VideoEvent(title_, videoURL_));
}

LandingPageDonateBtnComponent::LandingPageDonateBtnComponent()
{
    add<Artwork>("DonateBtn", ScreenUtils::dpiScale());
    setShadow(landingTileShadow());
    takeTouchesOnDisc();
}

void LandingPageDonateBtnComponent::onRelease()
{
    requestDonationPage(*this);
}

} // namespace korvessa
