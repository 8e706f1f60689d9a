/*
 * Photographs the two sign-in pages and a failed sign-in.
 */
#include "tour/Tour.h"

namespace korvessa {

TEST_P(Tour, SignIn)
{
    // The condition of the wait is never true, so it lasts a full second of real time while events
    // are handled. CANCEL then leaves the page, ready for the next visit.
    const auto visit = [this](ApplicationStates page, const QString& name) {
        driver.open({.state = page, .transition = NavigationTransitionTypes::PUSH, .hasPreloader = false});
        // The web engine draws in its own time.
        waitUntil([] { return false; }, nullptr, 1s);
        shoot(name);
        driver.tap("CANCEL");
        driver.settle();
    };
    driver.launch();
    driver.chooseFromMenu("SETTINGS");
    visit(ApplicationStates::TWITTER_AUTH, "sign-in-twitter");
    visit(ApplicationStates::FACEBOOK_AUTH, "sign-in-facebook");
    driver.server().setFault("/oauth/request_token", DemoFault::status(503));
    visit(ApplicationStates::TWITTER_AUTH, "sign-in-error");
}

} // namespace korvessa
