/*
 * Photographs what surrounds the pages: splash, offline alert, preloader, menu and web view.
 */
#include "tour/Tour.h"

namespace korvessa {

TEST_P(Tour, Chrome)
{
    // The failing probe has to be in place before the start to bring up the alert; it is cleared
    // before the retry so that the retry can succeed.
    driver.server().setFault("/probe", DemoFault::status(503));
    driver.start();
    shoot("splash");
    ASSERT_TRUE(driver.waitForText("Try Again"));
    shoot("alert-offline");

    driver.server().clearFaults();
    driver.tap("Try Again");
    ASSERT_TRUE(driver.waitForText("MENU"));
    driver.wait(700ms);
    // Taken before settle(), while loading may still be under way.
    shoot("preloader");

    driver.settle();
    driver.tap("MENU");
    driver.wait(1s);
    shoot("menu");

    driver.tap("DONATE");
    driver.settle();
    shoot("web-view");

    driver.tap("CLOSE");
    driver.open({.state = ApplicationStates::EVENTS_SCHEDULE, .transition = NavigationTransitionTypes::PUSH});
    driver.tap("MENU");
    driver.wait(1s);
    shoot("menu-over-back-button");
}

} // namespace korvessa
