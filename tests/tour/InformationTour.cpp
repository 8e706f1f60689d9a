/*
 * Photographs the schedule, shop, donation and settings pages.
 */
#include "tour/Tour.h"

namespace korvessa {

TEST_P(Tour, Information)
{
    driver.launch();
    driver.chooseFromMenu("EVENT SCHEDULE");
    shoot("schedule");
    driver.wheel(driver.stage().bounds().center(), -5);
    driver.wait(3s);
    shoot("schedule-scrolled");

    driver.chooseFromMenu("TEAM ARVANIA SHOP");
    shoot("shop");
    driver.open({.state = ApplicationStates::DONATE});
    shoot("donate");

    driver.chooseFromMenu("SETTINGS");
    shoot("settings");
    driver.tap("Reset");
    driver.wait(1s);
    // The tour ends with the alert still open, so the reset is never confirmed.
    shoot("alert-reset");
}

} // namespace korvessa
