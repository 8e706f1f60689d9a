#pragma once

#include "app/util/ScreenUtils.h"

#include <map>
#include <vector>

namespace korvessa {

/// Where the landing page's elements go on each kind of screen, slot by slot.
class LandingPageCoordsVO {
public:
    enum class LayoutKey { LandscapeTablet, PortraitTablet, PortraitTabletSmall, PortraitPhone };

    struct Slot {
        /// On tablets a share of the canvas's width, on phones a share of the width that the element leaves.
        double x;
        double y; ///< dp
    };

    /// The fixed positions of each layout, in the order of the slots.
    using CoordsArray = std::map<LayoutKey, std::vector<Slot>>;

    /// Holds the positions of the four layouts.
    LandingPageCoordsVO();

    const CoordsArray& coordsArray() const { return coordsArray_; }
    void setCoordsArray(CoordsArray coordsArray) { coordsArray_ = std::move(coordsArray); }

    /// The layout for this screen in that state. A portrait tablet is small when it is narrower than 768,
    /// or long at a density above 160. A state without a layout of its own gets the nearest.
    static LayoutKey layoutKey(DeviceState state);

private:
    CoordsArray coordsArray_;
};

/// The key's text: "landscapeTablet", "portraitTablet", "portraitTabletSmall" or "portraitPhone".
QString nameOf(LandingPageCoordsVO::LayoutKey key);

} // namespace korvessa
