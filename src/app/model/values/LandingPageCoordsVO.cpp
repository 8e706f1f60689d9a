/*
 * Holds the landing page's fixed slot positions for four layouts and picks the layout for a device
 * state. The screen's measurements count only for a portrait tablet; the other states map straight
 * to a key.
 */
#include "app/model/values/LandingPageCoordsVO.h"

namespace korvessa {
namespace {

bool isSmallTablet()
{
    constexpr int kFullWidth = 768;
    constexpr double kLongScreenRatio = 1.5;
    constexpr int kLowestDensity = 160;
    // Below full width, the width alone decides. Otherwise a portrait screen 800 wide with a ratio
    // of 1.6 is small at density 213 but not at 160, since the density bound is exclusive and the
    // ratio bound inclusive.
    return ScreenUtils::applicationWidth() < kFullWidth ||
           (ScreenUtils::isPortrait() && ScreenUtils::screenRatio() >= kLongScreenRatio &&
            ScreenUtils::runtimeDPI() > kLowestDensity);
}

} // namespace

// The phone layout has eight slots and the others nine, so the last article has no place on a
// phone. There an x of 0.5 centres an element, and -0.2 starts a narrower one left of the canvas.
LandingPageCoordsVO::LandingPageCoordsVO()
{
    using enum LayoutKey;
    // On a full day: title, sport, athlete card, hashtag card, donate, video, article, gallery, article.
    // clang-format off
    coordsArray_ = {
        {LandscapeTablet, {{0.06, 55}, {0.83, 255}, {0.61, 345}, {0.08, 763}, {0.62, 702}, {0.06, 310},
                           {0.32, 546}, {0.63, 794}, {0.35, 951}}},
        {PortraitTablet, {{0.035, 55}, {0.77, 338}, {0.52, 446}, {0.03, 832}, {0.77, 962}, {0.035, 285},
                          {0.17, 546}, {0.42, 757}, {0.51, 1052}}},
        {PortraitTabletSmall, {{0.033, 55}, {0.7, 464}, {0.38, 572}, {0.038, 1191}, {0.71, 1399},
                               {0.045, 271}, {0.038, 757}, {0.44, 963}, {0.31, 1511}}},
        {PortraitPhone, {{0.5, 90}, {0.95, 254}, {-0.2, 360}, {0.85, 911}, {0.95, 1440}, {0.5, 670},
                         {0.2, 1220}, {0.7, 1550}}},
    };
    // clang-format on
}

QString nameOf(LandingPageCoordsVO::LayoutKey key)
{
    switch (key) {
    case LandingPageCoordsVO::LayoutKey::LandscapeTablet:
        return "landscapeTablet";
    case LandingPageCoordsVO::LayoutKey::PortraitTablet:
        return "portraitTablet";
    case LandingPageCoordsVO::LayoutKey::PortraitTabletSmall:
        return "portraitTabletSmall";
    case LandingPageCoordsVO::LayoutKey::PortraitPhone:
        return "portraitPhone";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new key lacks its text.
    return {};
}

LandingPageCoordsVO::LayoutKey LandingPageCoordsVO::layoutKey(DeviceState state)
{
    if (state == DeviceState::PortraitTablet) {
        return isSmallTablet() ? LayoutKey::PortraitTabletSmall : LayoutKey::PortraitTablet;
    }
    return state == DeviceState::LandscapeTablet ? LayoutKey::LandscapeTablet : LayoutKey::PortraitPhone;
}

} // namespace korvessa
