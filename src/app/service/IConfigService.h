#pragma once

#include <QString>

namespace korvessa {

class IConfigService {
public:
    virtual ~IConfigService() = default;

    /// Ends in `APPLICATION_CONFIG_READY` on the bus, or in an alert when no copy at all can be used.
    virtual void loadConfig(const QString& remoteBase, const QString& packagedFolder,
                            const QString& fileName) = 0;
};

} // namespace korvessa
