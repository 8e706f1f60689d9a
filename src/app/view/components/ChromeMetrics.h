#pragma once

#include "app/util/ScreenUtils.h"

/// The measures on which the main menu's tab and the bar beneath it have to agree.
namespace korvessa::ChromeMetrics {

// The tab on tablets, in dp.
constexpr double kTabWidth = 228;
constexpr double kTabLabelX = 149.15;
/// Where the tab begins when it shows no logo.
constexpr double kNarrowTabX = kTabLabelX - 10;

/// The usual height of a page's top bar, in pixels.
inline double barHeight()
{
    return dp(ScreenUtils::isTablet() ? 104 : 53);
}

/// Whether a tablet is too narrow for the tab's logo.
inline bool isNarrowPortrait()
{
    constexpr int kNarrowBelow = 640;
    constexpr double kNarrowRatio = 1.6;
    return ScreenUtils::isPortrait() &&
           (ScreenUtils::applicationWidth() < kNarrowBelow || ScreenUtils::screenRatio() >= kNarrowRatio);
}

/// How much of a tablet's width the tab covers, in pixels.
inline double shownTabWidth()
{
    return dp(isNarrowPortrait() ? kTabWidth - kNarrowTabX : kTabWidth);
}

} // namespace korvessa::ChromeMetrics
