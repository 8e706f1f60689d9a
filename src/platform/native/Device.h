#pragma once

#include <QSize>
#include <QStringList>

#include <optional>

namespace korvessa {

/// What the app is told about the device that it runs on.
struct Device {
    QSize resolution; ///< of the screen, in pixels
    double dpi = 160;
    QString operatingSystem; ///< its name and version
    QString manufacturer;

    /// The machine's own primary screen and system.
    static Device real();
    /// One of the devices that a window can stand for, held upright.
    static std::optional<Device> named(const QString& name);
    static QStringList names();

    bool isIos() const { return manufacturer.contains("iOS"); }
};

} // namespace korvessa
