#include "app/view/components/landing/LandingPageTitle.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

constexpr double kTabletScale = 1.25;
constexpr double kRuleIndent = 4;
constexpr double kLineDrop = 7;
constexpr double kStarGap = 4;
constexpr double kStarLift = 1;
constexpr double kShadowBlur = 6;

std::shared_ptr<Sprite> makeDayLine(const QString& day, const QString& sportName)
{
    const TextStyle style{"landingPageSubTitle"};
    auto line = std::make_shared<Sprite>();
    const auto number = VLTTextField::addTo(*line, style.text("DAY " + day));
    const auto star = line->add<Artwork>("LandingTitleStar");
    const auto sport = VLTTextField::addTo(*line, style.text(sportName.toUpper()));

    star->moveTo(number->width() + kStarGap, (number->height() - star->height()) / 2 - kStarLift);
    sport->setX(star->right() + kStarGap);
    return line;
}

} // namespace

LandingPageTitle::LandingPageTitle(const QString& day, const QString& sportName)
{
    // On tablets the block has one size whatever the density: the art and its offsets are in its own units.
    setScale(ScreenUtils::isTablet() ? kTabletScale : ScreenUtils::dpiScale());

    const auto heading = add<Artwork>("LandingPageTitleContainer");
    const auto rule = add<Artwork>("LandingPageTitleDashes");
    rule->moveTo(heading->x() + kRuleIndent, heading->height());

    const auto line = makeDayLine(day, sportName);
    line->moveTo(heading->x(), rule->y() + kLineDrop);
    line->scaleToWidth(rule->width());
    addChild(line);

    setShadow(DropShadow{.distance = dp(1),
                         .angle = 90,
                         .colour = Palette::kNavy,
                         .blur = dp(kShadowBlur),
                         .quality = DropShadow::Quality::High});
    // The block never changes once made, and its shadow is costly to draw at every frame of a slide.
    setCacheAsBitmap(true);
    setTouchEnabled(false);
}

} // namespace korvessa
