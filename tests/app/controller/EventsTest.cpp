/*
 * Checks that events survive being copied, as happens when a relay passes them on: flags, texts
 * and callbacks must all arrive. The tests build events by position, which also pins the order of
 * the constructor arguments and the defaults of the short forms.
 */
#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/SplashScreenEvent.h"
#include "content/net/facades/GATrackingEvent.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

/// The copy that a relay puts on the bus.
template <class E>
E relayed(const E& event)
{
    return E(event);
}

TEST(Events, AnAlertTakesItsFieldsInTheirCustomaryOrder)
{
    int ran = 0;
    // The callbacks add 1, 10 and 100, so three calls give 111 only if each of them ran once.
    const AlertEvent alert(
        AlertEvent::SHOW_ALERT, "Team Arvania", "Go?", "Yes", [&] { ran += 1; }, "No", [&] { ran += 10; },
        "Done", Bubbles::Yes, Cancelable::Yes, true, [&] { ran += 100; });
    const AlertEvent copy = relayed(alert);

    EXPECT_EQ(copy.title, "Team Arvania");
    EXPECT_EQ(copy.message, "Go?");
    EXPECT_EQ(copy.btn1Label, "Yes");
    EXPECT_EQ(copy.btn2Label, "No");
    EXPECT_EQ(copy.successMessage, "Done");
    EXPECT_TRUE(copy.autoClose);
    EXPECT_TRUE(copy.bubbles() && copy.cancelable());
    copy.btn1Callback();
    copy.btn2Callback();
    copy.autoCloseFunction();
    EXPECT_EQ(ran, 111);

    // The short form leaves both flags and autoClose off and has no second callback to run.
    const AlertEvent plain(AlertEvent::UPDATE_ALERT, "T", "M", "OK", {});
    EXPECT_FALSE(plain.bubbles() || plain.cancelable() || plain.autoClose || plain.btn2Callback);
}

TEST(Events, CopiesKeepBothFlagsAndTheirFields)
{
    // The two flags are given opposite values, here and below, so a copy that swaps them or falls
    // back to one default is caught.
    const GATrackingEvent tracking(GATrackingEvent::TRACK, Bubbles::No, Cancelable::Yes, "CLICKED");
    const GATrackingEvent trackingCopy = relayed(tracking);
    EXPECT_EQ(trackingCopy.path, "CLICKED");
    EXPECT_TRUE(trackingCopy.cancelable());
    EXPECT_EQ(GATrackingEvent(GATrackingEvent::TRACK).path, "");

    const SplashScreenEvent splash(SplashScreenEvent::UPDATE, Bubbles::Yes, Cancelable::No,
                                   "Syncing Athletes...");
    const SplashScreenEvent splashCopy = relayed(splash);
    EXPECT_EQ(splashCopy.message, "Syncing Athletes...");
    EXPECT_TRUE(splashCopy.bubbles());
    EXPECT_FALSE(splashCopy.cancelable());

    const NavigationEvent request(NavigationEvent::REQUEST_PAGE, Bubbles::No, Cancelable::Yes);
    EXPECT_TRUE(relayed(request).cancelable());
    // A page request asks for the preloader unless told otherwise.
    EXPECT_TRUE(request.hasPreloader);
}

} // namespace
} // namespace korvessa
