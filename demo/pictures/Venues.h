#pragma once

#include "demo/pictures/Canvas.h"
#include "demo/pictures/Light.h"
#include "demo/world/Disciplines.h"

namespace korvessa::demo {

/// Paints the level ground and what stands on it, in front of a finished landscape.
void paintVenue(Canvas& canvas, const Light& light, Venue venue);

} // namespace korvessa::demo
