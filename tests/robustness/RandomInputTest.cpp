/*
 * Plays random input at the app in rounds of 100 and checks after each round that a user can still
 * get back to the landing page. Each run pairs a device with signed-in or signed-out accounts.
 * RandomUser makes the inputs while the server misbehaves; then the fixture lets the app rest,
 * closes overlays, compares the screen with the model and goes back until the menu is in reach.
 */
#include "app/externalwebview/WebOverlay.h"
#include "app/model/api/IApplicationStateModel.h"
#include "app/view/ContentContainerView.h"
#include "app/view/components/AlertButton.h"
#include "app/view/components/AlertDialog.h"
#include "app/view/components/BackButton.h"
#include "robustness/RandomUser.h"

#include <iostream>

namespace korvessa {
namespace {

constexpr int kInputsPerRound = 100;

// A variable that is set wins even when it does not hold a number, and then reads as 0.
int fromEnvironment(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// The run's length and seed can be set by KORVESSA_RANDOM_INPUTS and KORVESSA_RANDOM_SEED.
class RandomInput : public testing::TestWithParam<std::tuple<const char*, bool>> {
protected:
    /// Closes, by touch, whatever lies above the page.
    void clearOverlays()
    {
        for (int tries = 0; tries < 20; ++tries) {
            driver.settle();
            // The last child is painted on top. If it is neither a web overlay nor an alert,
            // nothing is left to close; the limit of 20 passes catches an overlay that stays.
            const auto* top = driver.find<ContentContainerView>()->parent()->children().back().get();
            if (dynamic_cast<const WebOverlay*>(top)) {
                driver.tap(*driver.find<BackButton>());
            } else if (const auto* alert = dynamic_cast<const AlertDialog*>(top)) {
                answerFirstButton(*alert);
            } else {
                return;
            }
        }
        FAIL() << "An overlay does not go: " << driver.texts().join(" | ").toStdString();
    }

    void answerFirstButton(const AlertDialog& alert)
    {
        for (const AlertButton* button : driver.findAll<AlertButton>()) {
            if (alert.contains(*button)) {
                driver.tap(*button);
                break;
            }
        }
        driver.wait(3s);
    }

    void expectAWayHome()
    {
        driver.wait(3s);
        ASSERT_NO_FATAL_FAILURE(clearOverlays());
        ASSERT_EQ(driver.state(), nameOf(driver.model().getCurrentPageData()->state));
        ASSERT_TRUE(driver.page().isLive());
        ASSERT_EQ(driver.context().commandMap().detainedCount(), 0U);

        // One step back is allowed for each entry in the model's page data, so three entries give
        // at most three tries.
        for (auto depth = driver.model().pageData().size(); depth > 0 && !driver.shows("MENU"); --depth) {
            driver.back();
            ASSERT_NO_FATAL_FAILURE(clearOverlays());
        }
        // chooseFromMenu begins by tapping MENU, which would shut a menu that the random input
        // left open, so such a menu is closed first.
        if (driver.shows("TODAY'S FEATURE")) {
            driver.tap("MENU");
            driver.wait(1s);
        }
        driver.chooseFromMenu("TODAY'S FEATURE");
        ASSERT_EQ(driver.state(), "LANDING");
    }

    AppDriver driver{std::get<0>(GetParam())};
};

TEST_P(RandomInput, NeverCrashesOrStrandsTheUser)
{
    const bool isSignedIn = std::get<1>(GetParam());
    // The sign-in flag shifts the seed: by default signed-out runs use 2012 and signed-in runs
    // 2013.
    RandomUser user(driver, fromEnvironment("KORVESSA_RANDOM_SEED", 2012) + int{isSignedIn});
    driver.launchSignedIn({.twitter = isSignedIn, .facebook = isSignedIn});
    const int inputs = fromEnvironment("KORVESSA_RANDOM_INPUTS", 3 * kInputsPerRound);

    // Rounds are whole, so asking for 250 inputs makes three rounds, or 300 inputs.
    for (int made = 0; made < inputs; made += kInputsPerRound) {
        SCOPED_TRACE(testing::Message() << "in the round after " << made << " inputs");
        ASSERT_NO_FATAL_FAILURE(user.play(kInputsPerRound));
        ASSERT_NO_FATAL_FAILURE(expectAWayHome());
    }
    std::cout << "Visited " << user.visited().values().join(' ').toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(, RandomInput,
                         testing::Combine(testing::Values("phone", "ios-phone", "tablet"), testing::Bool()),
                         [](const auto& run) {
                             // GoogleTest allows no hyphen in a test name: "ios-phone" with true
                             // becomes "iosphoneSignedIn".
                             return QString(std::get<0>(run.param)).remove('-').toStdString() +
                                    (std::get<1>(run.param) ? "SignedIn" : "SignedOut");
                         });

} // namespace
} // namespace korvessa
