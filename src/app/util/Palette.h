#pragma once

#include "platform/display/Colour.h"

/// The team's colours, for what is drawn in code.
namespace korvessa::Palette {

constexpr QColor kNavy = rgb(0x002B54);
constexpr QColor kRed = rgb(0xC41230);
constexpr QColor kDarkRed = rgb(0xAC1A2F);
constexpr QColor kSky = rgb(0x9EC3DF);
constexpr QColor kLink = rgb(0x37CBFC);
constexpr QColor kPage = rgb(0xF7F7F7);
constexpr QColor kText = rgb(0x4D4E53);
constexpr QColor kRule = rgb(0xD9DCE0);
constexpr QColor kLightGrey = rgb(0xCCCCCC);
constexpr QColor kInactive = rgb(0x9A9B9D);

} // namespace korvessa::Palette
