/*
 * Photographs the landing page, its archive, its lower parts and a failed load.
 */
#include "tour/Tour.h"

namespace korvessa {
namespace {

TEST_P(Tour, Landing)
{
    driver.launch();
    shoot("landing");

    driver.tap("PREVIOUS FEATURES");
    driver.wait(1s);
    shoot("landing-archive");
    driver.tap("PREVIOUS FEATURES");
    driver.wait(1s);

    const double height = driver.stage().stageHeight();
    for (const char* name : {"landing-scrolled-1", "landing-scrolled-2", "landing-scrolled-3"}) {
        // On a stage 800 high this drags from 720 to 16, nearly a full screen.
        driver.drag({2, height * 0.9}, {2, height * 0.02});
        driver.wait(1s);
        shoot(name);
    }

    // Set only now, so that the first load succeeds and the one after the swipe fails.
    driver.server().setFault("/", DemoFault::status(500));
    driver.swipe(+1);
    driver.settle();
    shoot("landing-offline");
}

} // namespace
} // namespace korvessa
