#pragma once

#include "support/AppDriver.h"

namespace korvessa::bench {

/// A figure of the app and its baseline, in the same unit. Where runs vary, `value` is their median and
/// `worst` the slowest.
struct Result {
    double value = 0;
    double baseline = 0;
    QString remark;
    QString unit = "ms";
    std::optional<double> worst;
};

using Samples = std::vector<double>;

double median(Samples samples);
double millisecondsOf(const Action& work);
/// The median of that many samples.
double medianOf(int count, const std::function<double()>& sample);

/// How long bare `QPainter` takes for a frame in which two images of `size` slide across a screen of it.
double bareFrame(QSize size);

/// Requests the page and runs the app until it is at rest; returns how long each piece of work kept the
/// event loop.
Samples workOfOpening(AppDriver& driver, const PageRequest& request);

/// A request for a page of that state, with content of the demo server. The app has started.
PageRequest requestFor(AppDriver& driver, ApplicationStates state);

Result startToSplash();
Result startToLanding();
Result slideFrame();
Result scrollFrame();
Result longestStall();
Result athleteSync();
Result athleteListing();
Result residentMemory();

} // namespace korvessa::bench
