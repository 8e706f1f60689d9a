#pragma once

#include "app/model/values/NGBIconsVO.h"
#include "platform/display/Artwork.h"

namespace korvessa {

/// Hands out the sports' icons from a table of its own.
class GetNGBIconManager {
public:
    GetNGBIconManager() = default;

    /// A new icon of the sport with that id, at density scale 1, for the caller to scale, tint and place.
    /// An id without an icon gives an empty one, never null.
    std::shared_ptr<Artwork> getIcon(const QString& key) const;

    /// The same, scaled to the height of `box` if it is taller than wide, and otherwise to the width.
    std::shared_ptr<Artwork> getIcon(const QString& key, QSizeF box) const;

private:
    NGBIconsVO table_;
};

} // namespace korvessa
