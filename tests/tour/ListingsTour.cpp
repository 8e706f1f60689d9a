/*
 * Photographs the listings of sports, athletes and articles, and searches in the latter two. Each
 * tour starts the app afresh and reaches its listing through the menu. Search fields are found by
 * their type, so the search has to be on screen before the field is looked up.
 */
#include "app/util/NativeText.h"
#include "tour/Tour.h"

namespace korvessa {
namespace {

// Turns the wheel over the middle of the stage by far more steps than a listing should need, then
// gives the motion three seconds to run out.
void scrollToEnd(Driver& driver)
{
    constexpr int kFarEnough = -100;
    driver.wheel(QRectF({}, driver.stage().stageSize()).center(), kFarEnough);
    driver.wait(3s);
}

TEST_P(Tour, SportsListing)
{
    driver.launch();
    driver.chooseFromMenu("SPORTS");
    shoot("sports");
    driver.tap("PARASOLARA");
    scrollToEnd(driver);
    shoot("sports-parasolara");
}

TEST_P(Tour, AthleteListing)
{
    driver.launch();
    driver.chooseFromMenu("2012 TEAM ARVANIA");
    shoot("athletes");
    driver.drag({300, 250}, {100, 250});
    driver.wait(3s);
    shoot("athletes-page-2");
    // The opposite drag goes back to the first page before the search.
    driver.drag({100, 250}, {300, 250});
    driver.wait(3s);
    driver.tap("Find an Athlete");
    driver.settle();
    driver.tap(*driver.find<NativeText>());
    driver.type("an");
    shoot("athlete-search");
    driver.tap("All Sports");
    shoot("athlete-search-sports");
    // The sport is chosen with "an" still in the field, so both go into one search.
    driver.tap("Archery");
    driver.tap("Search");
    driver.settle();
    scrollToEnd(driver);
    shoot("athletes-found");
}

TEST_P(Tour, ArticleListing)
{
    driver.launch();
    driver.chooseFromMenu("LATEST NEWS");
    shoot("news");
    driver.open({.state = ApplicationStates::APP_SEARCH});
    driver.tap(*driver.find<NativeText>());
    driver.type("trials");
    shoot("article-search");
    driver.tap("Search");
    driver.settle();
    scrollToEnd(driver);
    shoot("article-results");
}

} // namespace
} // namespace korvessa
