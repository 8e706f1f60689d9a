#pragma once

#include "app/util/ScreenUtils.h"

#include <span>

namespace korvessa {

/// Where the landing page's elements go on each kind of screen.
struct LandingPageCoordsVO {
    enum class LayoutKey { LandscapeTablet, PortraitTablet, PortraitTabletSmall, PortraitPhone };

    struct Slot {
        /// On tablets a share of the screen's width, on phones a share of the width that the element leaves.
        double x;
        double y; ///< dp
    };

    /// The layout for this screen in that state. A state without one of its own gets the nearest.
    static LayoutKey layoutKey(DeviceState state);

    /// The fixed positions, in the order of the slots.
    static std::span<const Slot> coordsArray(LayoutKey key);
};

} // namespace korvessa
