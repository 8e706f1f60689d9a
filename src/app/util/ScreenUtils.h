#pragma once

#include <QSize>
#include <QString>

namespace korvessa {

class Stage;

/// Phones are held upright, so no layout is made for `LandscapePhone`.
enum class DeviceState { PortraitPhone, LandscapePhone, PortraitTablet, LandscapeTablet };

/// The state's text: "portraitPhone", "landscapePhone", "portraitTablet" or "landscapeTablet".
QString nameOf(DeviceState state);

/// The screen metrics that every view sizes itself by. Until `setScaleMatrix` they describe a phone of
/// 1 x 1 pixels at 160 dpi.
namespace ScreenUtils {

/// Measures the device, once, at start-up. A long and dense screen is a phone whatever its size, and is
/// turned upright.
void setScaleMatrix(Stage& stage);
/// Takes in the stage's new size and orientation. Density and device class stay.
void updateStage(const Stage& stage);

/// The density bucket: 160, 240 or 320.
int runtimeDPI();
/// 1, 1.5 or 2: the factor of every design size.
double dpiScale();
bool isTablet();
/// The screen's longer side divided by its shorter one.
double screenRatio();

int applicationWidth();
int applicationHeight();
QSize applicationSize();
/// A square stage is not portrait.
bool isPortrait();
/// Follows the stage; but a long and dense screen starts as `PortraitPhone` even where it cannot turn.
DeviceState currentDeviceState();

/// The application's shorter side as a share of a full-size tablet's, at most 1.
double resizeRatioFor();

} // namespace ScreenUtils

/// A design length in pixels of this screen.
inline double dp(double length)
{
    return length * ScreenUtils::dpiScale();
}

/// The same, with the fraction cut.
inline int wholeDp(double length)
{
    return static_cast<int>(dp(length));
}

} // namespace korvessa
