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
    // A tablet's scale takes no account of the density, so there the art and its offsets do.
    const bool isTablet = ScreenUtils::isTablet();
    const double artScale = isTablet ? ScreenUtils::dpiScale() : 1;
    setScale(isTablet ? kTabletScale : ScreenUtils::dpiScale());

    const auto heading = add<Artwork>("LandingPageTitleContainer", artScale);
    const auto rule = add<Artwork>("LandingPageTitleDashes", artScale);
    rule->moveTo(kRuleIndent * artScale, heading->height());

    const auto line = makeDayLine(day, sportName);
    line->setY(rule->y() + kLineDrop * artScale);
    line->scaleToWidth(rule->width());
    addChild(line);

    setShadow(DropShadow{.distance = dp(1),
                         .angle = 90,
                         .colour = Palette::kNavy,
                         .blur = dp(kShadowBlur),
                         .quality = DropShadow::Quality::High});
    setTouchEnabled(false);
}

} // namespace korvessa
