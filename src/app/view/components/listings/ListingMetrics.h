#pragma once

/// The measures that the three listings share, in dp.
namespace korvessa::ListingMetrics {

/// The side of a sport's or an athlete's picture, and the width of its tile.
constexpr double kTileWidth = 150;
constexpr double kRowHeight = 223;

/// A phone's page is longer than its screen, and scrolls.
constexpr double kPhoneCanvasWidth = 303.33;
constexpr double kPhoneCanvasHeight = 4 * kRowHeight;

} // namespace korvessa::ListingMetrics
