/*
 * Runs the sports dropdown in a driven application window and checks how it sorts, splits and cuts
 * its entries, and which taps turn into a page request. Two tests put the dropdown straight on the
 * root; the third shows a navigation bar through its mediator and listens on the root for events
 * that bubble up. The shared list of sports is out of order, so the order seen on screen has to
 * come from the dropdown.
 */
#include "app/view/components/search/SportsDropdown.h"

#include "app/chrome/ChromeDriver.h"
#include "app/fonts/VLTTextField.h"
#include "app/view/components/search/AthleteFilterSportDropdownButton.h"
#include "app/view/components/subnav/SubNavigationViewMediator.h"
#include "content/vo/NGB.h"
#include "platform/text/TextField.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

NGB sport(const QString& id, const QString& title, bool parasolara = false)
{
    return NGB(QJsonObject{{"id", id}, {"title", title}, {"parasolara", parasolara}});
}

QList<NGB> sports()
{
    return {sport("r", "Rowing"), sport("g", "Goalball", true), sport("e", "eRacing"),
            sport("b", "Boccia", true), sport("a", "Aerials")};
}

TEST(SportsDropdown, ListsTwoSortedSectionsAndCutsLongNames)
{
    ChromeDriver driver;
    const QString endless = "Synchronised Long-Distance Mountain Orienteering";
    driver.root->add<SportsDropdown>(true, sports() << sport("", endless, true));
    driver.wheel({100, 100}, -1);
    driver.wait(3s);
    // Capitals sort before small letters, so Rowing (R is 0x52) precedes eRacing (e is 0x65). "All
    // Sports" takes its alphabetical place among the sports without the flag, and the flagged ones
    // follow as a second sorted run.
    EXPECT_THAT(driver.texts(),
                ElementsAre("Aerials", "All Sports", "Rowing", "eRacing", "Boccia", "Goalball",
                            testing::Truly([](const QString& text) { return text.endsWith("..."); })));
    EXPECT_LT(driver.placeOf("Synchronised").right(), 302);
}

TEST(SportsDropdown, CutsALongNameWhereTheCharacterUnderItsCutPointBegins)
{
    const QString endless = "Synchronised Long-Distance Mountain Orienteering";
    for (const char* device : {"tablet", "phone"}) {
        ChromeDriver driver(device);
        const double scale = ScreenUtils::dpiScale();
        driver.root->add<SportsDropdown>(false, QList<NGB>{sport("", endless)});
        const auto& label = dynamic_cast<const TextField&>(*driver.find("Synchronised"));
        const QString shown = label.plainText();
        ASSERT_TRUE(shown.endsWith("...")) << device;
        const QString kept = shown.chopped(3);
        EXPECT_TRUE(endless.startsWith(kept));

        // The cut point lies 25 dp short of the row's end, in the character after the ones kept.
        const auto whole = VLTTextField::create(densityStyle("sportsDropdownItemLabel").text(endless));
        // The row's text ends at 288 - 80 = 208 dp, which puts the cut point at 183 dp, scaled
        // here to the device's pixels. Indexes count from 0, so the character under that point has
        // the same number as the characters kept before it: with 20 kept, it is index 20.
        const double cutX = (288 - 80 - 25) * scale;
        EXPECT_EQ(whole->charIndexAtPoint({cutX, 10}), kept.size()) << device;
    }
}

TEST(SportsDropdown, InTheBarRequestsOnlyAnotherSport)
{
    ChromeDriver driver;
    const auto bar = driver.show<SubNavigationView, SubNavigationViewMediator>(
        std::make_shared<SubNavigationView>("Sports"));
    bar->addSportsDropdown(sports(), "r");
    bar->onStageResize();
    std::vector<PageRequest> bubbled;
    driver.listen(*driver.root, NavigationEvent::REQUEST_PAGE,
                  [&](const PageRequest& request) { bubbled.push_back(request); });

    // The button toggles the list. The third tap leaves it open for the taps on its entries below.
    for (const bool isOpen : {true, false, true}) {
        driver.tap(*driver.find<AthleteFilterSportDropdownButton>());
        EXPECT_EQ(driver.shows("Rowing"), isOpen);
    }
    EXPECT_FALSE(driver.shows("All Sports"));
    driver.saveScreenshot("sports-dropdown");
    // "r" is the sport that the bar was given as the current one, and the divider is no sport, so
    // neither tap may ask for a page.
    driver.tap("Rowing");
    driver.tap("DropdownSectionDivider");
    EXPECT_TRUE(bubbled.empty());

    driver.tap("Aerials");
    EXPECT_FALSE(driver.shows("Rowing"));
    ASSERT_EQ(bubbled.size(), 1U);
    EXPECT_EQ(bubbled[0].state, ApplicationStates::SPORTS_DETAILS);
    EXPECT_EQ(bubbled[0].data->item<QString>(0), "a");
    EXPECT_TRUE(driver.requests.empty()) << "the page relays it, so the bar must not";
}

} // namespace
} // namespace korvessa
