/*
 * Draws the start-up page from artwork, a message with a spinner, and a trivia text that fades
 * from one fact to the next. The constructor makes and scales the parts once, and `layOut` places
 * them from the logo downwards. `modelReady` starts a repeating clock; each tick runs
 * `fadeFactOut`, whose end calls `fadeNextFactIn`. Both fades share `factIndex_` and `fading_`
 * with `layOut`, which cuts a running fade short and puts the current fact in its place.
 */
#include "app/view/SplashScreenView.h"

#include "app/preloader/CirclePreloader.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/SplashScreenTrivia.h"
#include "platform/display/Artwork.h"
#include "platform/motion/Tween.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace korvessa {
namespace {

// In dp.
constexpr double kBandUnderLogo = 80;
constexpr double kMessageGap = 20;
constexpr double kHeadingGap = 10;
constexpr double kSpinnerLift = 6;
constexpr double kFactWidth = 310;

constexpr Duration kFactInterval = 10s;

std::shared_ptr<TextField> addText(Sprite& page, const QString& text, double size, const QColor& color)
{
    const auto field = page.add<TextField>(
        text, TextFormat{.font = "HelveticaLight", .size = size, .color = color, .align = TextAlign::Center});
    field->setScale(ScreenUtils::dpiScale());
    return field;
}

bool isMediumDensity()
{
    return ScreenUtils::runtimeDPI() == 240;
}

double halvedDown(double length)
{
    // Gives whole pixels and rounds towards the top left even when art is larger than the screen:
    // 5 gives 2, and -5 gives -3.
    return std::floor(length / 2);
}

} // namespace

SplashScreenView::SplashScreenView()
    : rings_(add<Artwork>("SolaraRingsSplash", isMediumDensity() ? 0.95 : ScreenUtils::dpiScale())),
      logo_(add<Artwork>("TeamArvaniaLogoSplash")),
      message_(addText(*this, "Loading...", 18, Qt::white)),
      spinner_(add<CirclePreloader>(12, 4)),
      spinnerSize_(dp(spinner_->width())),
      heading_(addText(*this, "DID YOU KNOW?", 25, Palette::kSky)),
      fact_(addText(*this, kSplashScreenTrivia.front(), 18, Qt::white))
{
    logo_->scaleToWidth(dp(ScreenUtils::isTablet() && !isMediumDensity() ? 320 : 250));
    // Set after `spinnerSize_` has been taken from the unscaled width; the other way round, the
    // scale would count twice.
    spinner_->setScale(ScreenUtils::dpiScale());
    fact_->setWordWrap(true);
    fact_->setWidth(kFactWidth);
}

void SplashScreenView::modelReady()
{
    onBeforeTransitionIn([] {});
    whileShown(Clock::every(kFactInterval, [this] { fadeFactOut(); }));
}

void SplashScreenView::updateMessage(const QString& message)
{
    message_->setText(message);
    centreMessage(Rounding::None);
}

void SplashScreenView::layOut()
{
    const QSizeF screen = ScreenUtils::applicationSize();
    clearGraphics();
    fillRect({{}, screen}, Palette::kNavy);

    rings_->moveTo(halvedDown(screen.width() - rings_->width()),
                   halvedDown(screen.height() - rings_->height()));
    logo_->moveTo(halvedDown(screen.width() - logo_->width()),
                  halvedDown(screen.height() - logo_->height() - dp(kBandUnderLogo)));
    message_->setY(logo_->bottom() + dp(kMessageGap));
    spinner_->setY(message_->y() + spinnerSize_ - dp(kSpinnerLift));
    centreMessage(Rounding::HalvedDown);
    heading_->moveTo(halvedDown(screen.width() - heading_->width()), message_->bottom() + dp(kHeadingGap));

    // A fade that is under way would end at the old place.
    fading_.cancel();
    // `fadeFactOut` moves `factIndex_` on before it starts, so a fade out that is cancelled here
    // already gives way to the next fact.
    fact_->setText(kSplashScreenTrivia.at(factIndex_));
    fact_->setAlpha(1);
    fact_->moveTo(halvedDown(screen.width() - fact_->width()), heading_->bottom());
}

void SplashScreenView::willLeave()
{
    message_->removeFromParent();
    spinner_->removeFromParent();
}

void SplashScreenView::centreMessage(Rounding rounding)
{
    constexpr double kSpinnersOfRoom = 1.5;
    // The message is pushed right of the middle by three quarters of a spinner, as the spinner
    // stands to its left. On a screen 480 wide, a message of 100 and a spinner of 20 give 410: the
    // message starts at 205 and the spinner at 185.
    const double room = ScreenUtils::applicationWidth() - message_->width() + kSpinnersOfRoom * spinnerSize_;
    message_->setX(rounding == Rounding::HalvedDown ? halvedDown(room) : room / 2);
    spinner_->setX(message_->x() - spinnerSize_);
}

void SplashScreenView::fadeFactOut()
{
    constexpr double kDrop = 20;
    factIndex_ = (factIndex_ + 1) % kSplashScreenTrivia.size();
    fading_ = tween(*fact_, 200ms,
                    {.y = fact_->y() + kDrop, .alpha = 0, .onComplete = [this] { fadeNextFactIn(); }});
}

void SplashScreenView::fadeNextFactIn()
{
    constexpr double kDrop = 10;
    fact_->setText(kSplashScreenTrivia.at(factIndex_));
    // Starts 10 above the resting place and comes down to it, wherever the fade out has left the
    // field.
    fact_->setY(heading_->bottom() - kDrop);
    fading_ = tween(*fact_, 400ms, {.y = heading_->bottom(), .alpha = 1});
}

} // namespace korvessa
