#pragma once

#include "platform/display/Artwork.h"

namespace korvessa {

struct GetNGBIconManager {
    /// A new icon of the sport with that id, at density scale 1, for the caller to scale, tint and place.
    /// An id without an icon gives an empty one, never null.
    static std::shared_ptr<Artwork> getIcon(const QString& key);

    /// The same, scaled to the height of `box` if it is taller than wide, and otherwise to the width.
    static std::shared_ptr<Artwork> getIcon(const QString& key, QSizeF box);
};

} // namespace korvessa
