/*
 * Keeps one shared set of screen metrics, which is filled from the stage and read through free
 * functions. The start-up measurement has to come first: it fixes density, device class and screen
 * ratio, then runs the stage update, which later resizes repeat for size, orientation and device
 * state. The getters never look at the stage, so they are as fresh as the last of these calls.
 */
#include "app/util/ScreenUtils.h"

#include "platform/display/Stage.h"
#include "platform/mvc/Singleton.h"

namespace korvessa::ScreenUtils {
namespace {

constexpr int kLowDensity = 160;
constexpr int kMediumDensity = 240;
constexpr int kHighDensity = 320;
constexpr int kLongestPhoneSide = 960;
constexpr double kLongestTabletRatio = 1.6;
constexpr double kFullTabletSide = 768;

struct Metrics : Singleton<Metrics> {
    int runtimeDPI = kLowDensity;
    bool isTablet = false;
    double screenRatio = 1;
    QSize applicationSize{1, 1};
    bool isPortrait = false;
    DeviceState deviceState = DeviceState::LandscapePhone;
};

int densityBucket(double dpi)
{
    constexpr double kMediumFrom = 200;
    constexpr double kHighFrom = 280;
    // 199 dpi falls into 160, 200 into 240 and 280 into 320.
    if (dpi < kMediumFrom) {
        return kLowDensity;
    }
    return dpi < kHighFrom ? kMediumDensity : kHighDensity;
}

QSize upright(QSize size)
{
    return size.width() > size.height() ? size.transposed() : size;
}

} // namespace

void setScaleMatrix(Stage& stage)
{
    Metrics& metrics = Metrics::api();
    // Held in floating point, so that the ratio below keeps its fraction.
    const QSizeF screen = upright(stage.device().resolution);
    metrics.runtimeDPI = densityBucket(stage.device().dpi);
    // A stage of 1024 x 768 counts as a tablet, one of 960 x 640 does not.
    metrics.isTablet = upright(stage.stageSize()).height() > kLongestPhoneSide;
    metrics.screenRatio = screen.height() / screen.width();

    // 1920 x 1080 has a ratio of about 1.78, so in the highest bucket it is a phone despite its
    // long side. 1280 x 800 is exactly 1.6 and does not pass.
    const bool isLongAndDense =
        metrics.screenRatio > kLongestTabletRatio && metrics.runtimeDPI == kHighDensity;
    if (isLongAndDense) {
        // Cleared before updateStage, which chooses the device state by this flag.
        metrics.isTablet = false;
        stage.turnToPortrait();
    }
    updateStage(stage);
    if (isLongAndDense) {
        // Also where the stage cannot turn, as in full screen; the next resize measures it again.
        metrics.deviceState = DeviceState::PortraitPhone;
    }
}

void updateStage(const Stage& stage)
{
    Metrics& metrics = Metrics::api();
    metrics.isPortrait = stage.stageHeight() > stage.stageWidth();
    metrics.applicationSize = stage.stageSize();
    // Here the size comes from the device's resolution, turned to match the stage's orientation:
    // 640 x 960 becomes 960 x 640 in landscape.
    if (stage.device().operatingSystem.contains("iPhone")) {
        const QSize screen = upright(stage.device().resolution);
        metrics.applicationSize = metrics.isPortrait ? screen : screen.transposed();
    }
    if (metrics.isTablet) {
        metrics.deviceState = metrics.isPortrait ? DeviceState::PortraitTablet : DeviceState::LandscapeTablet;
    } else {
        metrics.deviceState = metrics.isPortrait ? DeviceState::PortraitPhone : DeviceState::LandscapePhone;
    }
}

int runtimeDPI()
{
    return Metrics::api().runtimeDPI;
}

double dpiScale()
{
    // Without the cast, 240 / 160 would give 1 instead of 1.5.
    return static_cast<double>(runtimeDPI()) / kLowDensity;
}

bool isTablet()
{
    return Metrics::api().isTablet;
}

double screenRatio()
{
    return Metrics::api().screenRatio;
}

int applicationWidth()
{
    return applicationSize().width();
}

int applicationHeight()
{
    return applicationSize().height();
}

QSize applicationSize()
{
    return Metrics::api().applicationSize;
}

bool isPortrait()
{
    return Metrics::api().isPortrait;
}

DeviceState currentDeviceState()
{
    return Metrics::api().deviceState;
}

double resizeRatioFor()
{
    // A shorter side of 640 gives about 0.83; 800 is capped at 1.
    return std::min(upright(applicationSize()).width() / kFullTabletSide, 1.0);
}

} // namespace korvessa::ScreenUtils

namespace korvessa {

QString nameOf(DeviceState state)
{
    switch (state) {
    case DeviceState::PortraitPhone:
        return "portraitPhone";
    case DeviceState::LandscapePhone:
        return "landscapePhone";
    case DeviceState::PortraitTablet:
        return "portraitTablet";
    case DeviceState::LandscapeTablet:
        return "landscapeTablet";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new state is not handled.
    return {};
}

} // namespace korvessa
