#pragma once

#include "support/AppDriver.h"

namespace korvessa {

/// A device, and how it is held.
struct Screen {
    const char* device;
    bool landscape = false;

    QString name() const { return QString(device) + (landscape ? "-landscape" : ""); }
};

/// A walk through some screens, made once on every device: `TEST_P(Tour, Settings) { ... }`.
class Tour : public testing::TestWithParam<Screen> {
protected:
    /// Saves what is on the screen as "NAME.DEVICE.png".
    void shoot(const QString& name) { driver.saveScreenshot(name + '.' + GetParam().name()); }

    AppDriver driver{GetParam().device, GetParam().landscape, DemoOptions().athletes};
};

} // namespace korvessa
