#pragma once

#include <numbers>

namespace korvessa::MathUtils {

/// Degrees in radians, for the gradient boxes that are turned to run from top to bottom.
constexpr double toRad(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace korvessa::MathUtils
