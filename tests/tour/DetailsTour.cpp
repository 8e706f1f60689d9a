/*
 * Photographs single sports, athletes, articles and galleries, chosen by their index in the demo
 * records. Long pages are taken in steps, with scrollDown() between the shots. The galleries get
 * their photos and videos from the data of a sport page that was loaded just before.
 */
#include "app/model/PageKeys.h"
#include "support/DemoRecords.h"
#include "tour/Tour.h"

namespace korvessa {
namespace {

using enum ApplicationStates;

// Drags up along the left edge by 57% of the height, so on a screen 1000 high from 720 to 150.
// That is less than a full screen, so successive shots can overlap. The wait lets the motion run
// on before the next shot.
void scrollDown(AppDriver& driver)
{
    const QSize screen = driver.stage().stageSize();
    driver.drag({4, screen.height() * 0.72}, {4, screen.height() * 0.15});
    driver.wait(1s);
}

} // namespace

TEST_P(Tour, Sport)
{
    driver.launch();
    driver.open(demoSport(0));
    shoot("sport");
    for (const char* name : {"sport-2", "sport-3", "sport-4"}) {
        scrollDown(driver);
        shoot(name);
    }
    // The arrow is not taken for granted: without it the tour ends here and still passes.
    if (driver.shows("SportsDropdownArrow")) {
        driver.tap("SportsDropdownArrow");
        driver.wait(1s);
        shoot("sport-dropdown");
    }
}

TEST_P(Tour, Athlete)
{
    driver.launch();
    driver.open(demoAthlete(1));
    shoot("athlete");
    for (const char* name : {"athlete-2", "athlete-3", "athlete-4", "athlete-5", "athlete-6"}) {
        scrollDown(driver);
        shoot(name);
    }
    driver.open(demoAthlete(20));
    shoot("athlete-long-name");
    driver.open(demoAthlete(24));
    shoot("athlete-no-accounts");
}

TEST_P(Tour, Article)
{
    driver.launch();
    driver.open(demoArticle(0));
    shoot("article");
    driver.tap("SubNavTwitter");
    driver.wait(1s);
    shoot("article-share");
    driver.tap("Cancel");
    driver.wait(1s);
    driver.open(demoArticle(170));
    shoot("article-long-title");
}

TEST_P(Tour, Gallery)
{
    driver.launch();
    // Recording has to begin before the page opens, or its event would be missed.
    const auto& loaded = driver.record(NavigationEvent::REQUESTED_PAGE_DATA_READY);
    driver.open(demoSport(0));
    // Keeps its own pointer, because the record can grow as further pages open.
    const PageDataPtr sport = loaded.back().data;

    driver.open({.state = PHOTO_GALLERY, .data = PageData::of(sport->value(PageKeys::PHOTOS))});
    driver.tap("More Info");
    driver.wait(1s);
    shoot("gallery-photo");
    driver.open({.state = VIDEO_GALLERY, .data = PageData::of(sport->value(PageKeys::VIDEOS))});
    driver.wait(1s);
    shoot("gallery-video");
}

} // namespace korvessa
