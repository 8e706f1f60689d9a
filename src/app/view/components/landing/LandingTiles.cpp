/*
 * Tiles that assemble artwork, caption and loaded picture as children, then flatten them into one
 * bitmap with the shadow baked in. `frameArt` fixes the touch area and the final size first, and
 * `drawArt` later replaces the children with a picture of exactly that frame, so the tile does not
 * change size when its picture arrives. The circle and video tiles are flattened once their load
 * has been answered, the sport tile at once, and the donate tile not at all. A release raises an
 * event or asks for a page.
 */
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
#include "platform/display/Drawing.h"
#include "platform/io/ImageLoader.h"
#include "platform/text/TextField.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kShadowBlur = 5;
constexpr double kShadowMargin = 5; ///< room for the shadow on every side of a drawn tile's art
constexpr double kTallIconHeight = 67;
constexpr double kWideIconWidth = 75;
constexpr double kIconLift = 5;
constexpr double kCircleDiameter = 235;
constexpr QRectF kCircleCaptionArea(34, 162, 167, 44);
constexpr QRectF kVideoTitleArea(60, 170, 232, 45);

constexpr double kShadowAngle = 60;
constexpr double kShadowStrength = 0.95;
constexpr int kCaptionLines = 2;

/// `field` halfway down `area`.
DisplayObjectPtr centreIn(const std::shared_ptr<TextField>& field, const QRectF& area)
{
    // The area is in dp while the field is already in pixels. At one pixel per dp, a field 30 high
    // in an area centred on y = 184 starts at 169.
    field->moveTo(dp(area.x()), dp(area.center().y()) - field->height() / 2);
    return field;
}

/// `text` on up to `lines` lines, halfway down `area`, cut with "..." where it takes more.
DisplayObjectPtr makeCaption(const QString& text, const TextStyle& style, const QRectF& area,
                             int lines = kCaptionLines)
{
    return centreIn(ShortenTextUtil::createFitted(style, text, dp(area.width()), lines), area);
}

/// `text` whole, halfway down `area`: lines beyond `lines` lie outside the field's box, which shows none of
/// them.
DisplayObjectPtr makeUncutCaption(const QString& text, const TextStyle& style, const QRectF& area,
                                  int lines = kCaptionLines)
{
    const auto field = VLTTextField::create(style.text(text), TextFieldOptions::wrapped(dp(area.width())));
    if (field->numLines() > lines) {
        // Three lines with a text height of 60 make 20 a line, so a limit of 2 gives a box of 40
        // plus the gutter above and below.
        const double lineHeight = field->textHeight() / field->numLines();
        field->setAutoSize(AutoSize::None);
        field->setHeight(lineHeight * lines + 2 * TextField::kGutter);
    }
    return centreIn(field, area);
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
    // The handler calls the virtual `onRelease` only on a later tap, when the derived tile is
    // complete.
    addListeners();
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { armed_.cancel(); });
}

void LandingTile::addListeners()
{
    // Assigning replaces the earlier subscription, so repeated calls do not make one tap act
    // twice.
    armed_ = onTap(*this, [this] { onRelease(); },
                   {.watch = TapPolicy::Watch::Vertical, .offControl = TapPolicy::OffControl::Holds});
}

void LandingTile::requestPage(ApplicationStates state, PageDataPtr data)
{
    dispatch(NavigationEvent::requestPage({.state = state, .data = std::move(data)}, Bubbles::Yes));
}

void LandingTile::takeTouches(Touches area)
{
    // With the children deaf to touches, only the transparent shape drawn on the tile itself can
    // be hit. A child added after this call would take touches again.
    const QRectF art = bounds();
    for (const DisplayObjectPtr& child : children()) {
        child->setTouchEnabled(false);
    }
    if (area == Touches::OnDisc) {
        fillCircle(art.center(), art.width() / 2, Qt::transparent);
    } else {
        fillRect(art, Qt::transparent);
    }
}

void LandingTile::frameArt(Touches area)
{
    const double margin = dp(kShadowMargin);
    // With a margin of 5, art from 0 to 235 gives a frame from -5 to 240, 245 wide. Touches still
    // end at the art, because the shape that holds the frame open takes none.
    const QRectF frame = bounds().adjusted(-margin, -margin, margin, margin);
    takeTouches(area);
    const auto room = std::make_shared<Shape>();
    room->fillRect(frame, Qt::transparent);
    room->setTouchEnabled(false);
    addChildAt(room, 0);
}

void LandingTile::drawArt(const QString& name, const DropShadow& shadow)
{
    // The texts are collected before the children go, as they cannot be read back from a picture.
    QStringList texts;
    for (const DisplayObjectPtr& child : children()) {
        if (const QString text = child->plainText(); !text.isEmpty()) {
            texts.append(text);
        }
    }
    drawnText_ = texts.join('\n');

    // This relies on `frameArt` having widened the bounds; on bare art the shadow would be cut off
    // at the edges.
    const QRectF frame = bounds();
    setShadow(shadow);
    // A frame starting at -5 is shifted by +5 into the bitmap, and the picture is later moved to
    // -5, so the art lands where it was.
    const auto picture = std::make_shared<Bitmap>(drawToBitmap(
        *this, frame.size(), Qt::transparent, QTransform::fromTranslate(-frame.x(), -frame.y())));
    // The shadow is now part of the picture and would otherwise be drawn a second time.
    // `removeChildren` leaves the tile's own graphics, and with them the touch area, in place.
    setShadow(std::nullopt);
    removeChildren();
    picture->setName(name);
    picture->setTouchEnabled(false);
    picture->moveTo(frame.topLeft());
    addChild(picture);
}

void LandingTile::loadPicture(const QString& address, const DisplayObjectPtr& mask, const QImage& placeholder,
                              std::function<void()> then)
{
    const auto picture = std::make_shared<Bitmap>(placeholder);
    picture->setMask(mask);
    // The bottom place puts the picture under the artwork and caption already added.
    addChildAt(picture, 0);
    own(ImageLoader::load(address, {.size = QSizeF(mask->width(), mask->height()).toSize()},
                          [picture, then = std::move(then)](const QImage& image) {
                              // A failed load keeps the placeholder, and `then` still runs, so the
                              // tile is flattened in either case.
                              if (!image.isNull()) {
                                  picture->setImage(image);
                              }
                              then();
                          }));
}

LandingPageSportFeatureComponent::LandingPageSportFeatureComponent() = default;

void LandingPageSportFeatureComponent::setGuid(const QString& guid)
{
    guid_ = guid;
    // An earlier id leaves a picture and a touch shape behind, which would be drawn into the new
    // tile and measured with it.
    removeChildren();
    clearGraphics();
    const auto art = add<Artwork>("LandingPageSportFeature", ScreenUtils::dpiScale());

    const auto icon = GetNGBIconManager().getIcon(guid, {dp(kWideIconWidth), dp(kTallIconHeight)});
    // Centred, then lifted: in art 100 high, an icon 60 high goes to y = 20, less the lift of 5
    // dp.
    icon->moveTo((art->width() - icon->width()) / 2, (art->height() - icon->height()) / 2 - dp(kIconLift));
    // The tint has to be set before `drawArt` bakes the icon in.
    icon->setTint(Qt::white);
    addChild(icon);
    frameArt(Touches::OnDisc);
    drawArt(art->name(), landingTileShadow(1));
}

void LandingPageSportFeatureComponent::onRelease()
{
    requestPage(type_, PageData::of(guid_));
}

LandingPageCircleFeatureComponent::LandingPageCircleFeatureComponent(const QString& imageUrl,
                                                                     const QString& caption)
{
    const double diameter = dp(kCircleDiameter);
    const auto disc = std::make_shared<Shape>();
    disc->fillCircle({diameter / 2, diameter / 2}, diameter / 2, Qt::white);
    const auto art = add<Artwork>("LandingPageCircleFeature", ScreenUtils::dpiScale());
    addChild(makeCaption(caption, densityStyle("landingCircleCaption"), kCircleCaptionArea));
    // The name is copied into the callback because `drawArt` removes the artwork it came from.
    // `frameArt` follows this call, so that the picture loses its touches with the other children.
    loadPicture(imageUrl, disc, makeBitmap({diameter, diameter}, Qt::white),
                [this, name = art->name()] { drawArt(name, landingTileShadow()); });
    frameArt(Touches::OnDisc);
}

void LandingPageCircleFeatureComponent::onRelease()
{
    // Data once set wins over `guid_`, even when it holds an empty list.
    requestPage(type_, data_.has_value() ? PageData::of(data_) : PageData::of(guid_));
}

LandingPageVideoFeatureComponent::LandingPageVideoFeatureComponent(const QString& imageUrl,
                                                                   const QString& title,
                                                                   const QString& subtitle)
    : title_(title)
{
    // The mask only shapes the still and is not added as a child, unlike the artwork.
    const auto mask = std::make_shared<Artwork>("LandingPageVideoMask", ScreenUtils::dpiScale());
    const auto art = add<Artwork>("LandingPageVideoFeature", ScreenUtils::dpiScale());
    const TextStyle style = densityStyle("landingVideoTitle");
    // Without a subtitle the title may fill both lines. With one, the area 45 dp high is halved:
    // the title gets 170 to 192.5 and the subtitle 192.5 to 215, a line each.
    if (subtitle.isEmpty()) {
        addChild(makeUncutCaption(title, style, kVideoTitleArea));
    } else {
        // The title keeps the upper line, and the subtitle takes the lower one.
        const QRectF upper = kVideoTitleArea.adjusted(0, 0, 0, -kVideoTitleArea.height() / 2);
        addChild(makeUncutCaption(title, style, upper, 1));
        addChild(makeUncutCaption(subtitle.toUpper(), style, upper.translated(0, upper.height()), 1));
    }
    loadPicture(imageUrl, mask, {}, [this, name = art->name()] { drawArt(name, landingTileShadow()); });
    frameArt(Touches::OnArt);
}

void LandingPageVideoFeatureComponent::onRelease()
{
    dispatch(VideoEvent(title_, videoURL_));
}

LandingPageDonateBtnComponent::LandingPageDonateBtnComponent()
{
    add<Artwork>("DonateBtn", ScreenUtils::dpiScale());
    // This shadow stays live on the tile instead of being drawn into a picture, and no frame is
    // made for it, so the tile's bounds are those of the art alone.
    setShadow(landingTileShadow());
    takeTouches(Touches::OnDisc);
}

void LandingPageDonateBtnComponent::onRelease()
{
    requestDonationPage(*this);
}

} // namespace korvessa
