#pragma once

#include "platform/events/Owner.h"
#include "platform/mvc/Singleton.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvessa {

/// Named secrets in the system's key store. Each storage directory has secrets of its own, so a run
/// against other services never sees or replaces the real ones.
///
/// Operations are carried out in the order of the calls. One that the key store has not answered within
/// the time-out of the settings has failed. There is no fall-back: without a key store nothing is kept.
class SecretStore : public Singleton<SecretStore>, private Owner {
public:
    using Secret = std::optional<QByteArray>;

    /// Answers once, later; with nothing when there is no such secret or no key store. Once a read
    /// has timed out, later ones do not wait again.
    Subscription read(const QString& name, std::function<void(const Secret&)> answer);

    /// Calls `onStored` only on success, and perhaps after the caller has gone. The first failure is logged.
    void write(const QString& name, const QByteArray& secret, Action onStored = {});

    void remove(const QString& name);

private:
    friend Singleton;

    SecretStore() = default;

    bool silent_ = false;
    bool failureLogged_ = false;
};

} // namespace korvessa
