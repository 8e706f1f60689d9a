/*
 * Runs the splash screen on a clock that the tests move by hand. One test walks through the whole
 * list of facts; the other follows the message and spinner from a turn of the screen to the
 * transition out and the removal of the view, which is what announces that the splash is done.
 */
#include "app/chrome/ChromeDriver.h"
#include "app/preloader/CirclePreloader.h"
#include "app/view/SplashScreenTrivia.h"
#include "app/view/SplashScreenViewMediator.h"

namespace korvessa {
namespace {

TEST(SplashScreen, ShowsEveryFactWholeInTurnOnTheLowestScreen)
{
    ChromeDriver driver("ios-phone");
    driver.show<SplashScreenView, SplashScreenViewMediator>();
    // One second in, each check falls well inside a fact's ten seconds. After the last fact the
    // list starts again.
    driver.clock().advance(1s);
    for (const char* fact : kSplashScreenTrivia) {
        EXPECT_TRUE(QRectF(0, 0, 640, 960).contains(driver.placeOf(fact))) << fact;
        driver.clock().advance(10s);
    }
    EXPECT_TRUE(driver.shows(kSplashScreenTrivia.front()));
}

TEST(SplashScreen, KeepsItsMessageCentredBesideTheSpinnerAndHandsOverOnceItHasLeft)
{
    ChromeDriver driver;
    const auto splash = driver.show<SplashScreenView, SplashScreenViewMediator>();
    int handOvers = 0;
    driver.listen(driver.context.bus(), NavigationEvent::TRANSITION_VIEW_COMPLETE, [&] { ++handOvers; });

    driver.turn();
    driver.context.bus().dispatch(SplashScreenEvent("Syncing Athletes..."));
    const QRectF message = driver.placeOf("Syncing Athletes...");
    const QRectF spinner = driver.find<CirclePreloader>()->stageBounds();
    EXPECT_NEAR(message.united(spinner).center().x(), 512, 2);
    EXPECT_LT(spinner.right(), message.left());

    // A new text is centred without rounding: x = (width - (text width - 1.5 spinner widths)) / 2.
    int fractional = 0;
    for (const char* text : {"Setting Facebook...", "Setting Twitter...", "Twitter image load success..."}) {
        SCOPED_TRACE(text);
        splash->updateMessage(text);
        const DisplayObject& field = *driver.find(text);
        const double spinnerWidth = field.x() - driver.find<CirclePreloader>()->x();
        // With a field 300 wide and a spinner width of 40, x is (1024 - (300 - 60)) / 2 = 392.
        EXPECT_DOUBLE_EQ(field.x(), (1024 - (field.width() - 1.5 * spinnerWidth)) / 2);
        fractional += field.x() != std::floor(field.x()) ? 1 : 0;
    }
    // If every x came out whole, the loop could not tell an exact position from a rounded one.
    EXPECT_GT(fractional, 0);

    splash->onBeforeTransitionOut([] {});
    EXPECT_EQ(driver.texts(), (QStringList{"DID YOU KNOW?", kSplashScreenTrivia.front()}));
    EXPECT_FALSE(driver.clock().nextWait());
    EXPECT_EQ(handOvers, 0);
    splash->removeFromParent();
    EXPECT_EQ(handOvers, 1);
}

} // namespace
} // namespace korvessa
