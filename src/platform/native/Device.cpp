/*
 * Describes the machine's own screen and system, or a model from a fixed table. `named` and
 * `names` read the same table, so a new entry is both accepted and listed.
 */
#include "platform/native/Device.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <array>

namespace korvessa {
namespace {

struct Model {
    const char* name;
    QSize resolution;
    double dpi;
    bool isIos = false;
};

constexpr std::array kModels{
    Model{"phone", {480, 800}, 240},           Model{"phone-hd", {720, 1280}, 320},
    Model{"ios-phone", {640, 960}, 320, true}, Model{"small-tablet", {600, 1024}, 160},
    Model{"tablet", {768, 1024}, 160},         Model{"tablet-hd", {1536, 2048}, 320},
};

Device onThisSystem(QSize resolution, double dpi)
{
    return {resolution, dpi, QSysInfo::prettyProductName(), QSysInfo::productType()};
}

} // namespace

Device Device::real()
{
    // Needs the `QGuiApplication` to exist already; `named` does without a screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return onThisSystem(screen->size(), screen->physicalDotsPerInch());
}

std::optional<Device> Device::named(const QString& name)
{
    for (const Model& model : kModels) {
        if (name == model.name) {
            // The last text must contain "iOS", because `isIos` looks for just that.
            return model.isIos ? Device{model.resolution, model.dpi, "iPhone OS 5.1", "iOS device"}
                               : onThisSystem(model.resolution, model.dpi);
        }
    }
    return std::nullopt;
}

QStringList Device::names()
{
    QStringList names;
    for (const Model& model : kModels) {
        names.append(model.name);
    }
    return names;
}

} // namespace korvessa
