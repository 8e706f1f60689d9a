#pragma once

#include "platform/io/Files.h"

#include <QTemporaryDir>

namespace korvessa {

/// Points the app's storage, and with it the names of its secrets, at an empty folder while it lives.
class TemporaryStorage {
public:
    TemporaryStorage() { Files::setStorageDirectory(folder_.path()); }
    ~TemporaryStorage() { Files::setStorageDirectory({}); }

private:
    QTemporaryDir folder_;
};

} // namespace korvessa
