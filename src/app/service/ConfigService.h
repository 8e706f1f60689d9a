#pragma once

#include "app/service/IConfigService.h"
#include "platform/mvc/Actor.h"

namespace korvessa {

/// Chooses the configuration document: the downloaded copy when it is newer than the stored one, which it
/// then replaces, and otherwise the stored one, which starts as the packaged one. A copy that does not
/// parse, or has no day to show, counts as missing.
class ConfigService final : public Actor, public IConfigService {
public:
    using Actor::Actor;

    void loadConfig(const QString& remoteBase, const QString& packagedFolder,
                    const QString& fileName) override;
};

} // namespace korvessa
