#pragma once

#include "app/service/twitter/IUserTwitterInitService.h"
#include "platform/mvc/Actor.h"

#include <QByteArray>

#include <optional>

namespace korvessa {

/// Reads the record from the key store, or from the plain file of an earlier version. That file is then
/// copied into the key store, and deleted once the copy has succeeded.
class UserTwitterInitService final : public Actor, public IUserTwitterInitService {
public:
    using Actor::Actor;

    void init() override;

private:
    void restore(const std::optional<QByteArray>& record);
    void showOnSplash(const QString& message);
    void finish();
};

} // namespace korvessa
