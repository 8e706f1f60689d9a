#pragma once

#include "platform/native/Device.h"

#include <stdexcept>

namespace korvessa {

/// Options that cannot be followed. `what()` is one line that says why.
struct UsageError : std::runtime_error {
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The program's options.
struct CommandLine {
    bool wantsHelp = false;
    bool wantsVersion = false;
    std::optional<QString> settingsFile;
    std::optional<QString> storageDirectory;
    /// Nothing for the real screen.
    std::optional<Device> device;
    bool isLandscape = false;

    /// `arguments` begins with the program's name. Needs no display. Throws `UsageError`.
    static CommandLine parse(const QStringList& arguments);
    static QString helpText();
};

} // namespace korvessa
