#pragma once

#include "platform/events/Subscription.h"
#include "platform/io/WebAddress.h"

#include <QByteArray>

#include <functional>
#include <optional>

/// HTTP requests. Each answers exactly once, from the event loop and never from inside the call, unless
/// its handle is dropped first, which aborts it.
///
/// A request fails when its address is not http or https, when there is no connection, on an error
/// status, on a body that is cut short or absurdly long, and when it makes no progress for the time-out
/// of the settings. Failures are logged without the parts of their address that may hold a secret.
namespace korvessa::Http {

/// The body of the response; nothing when the request failed.
using Body = std::optional<QByteArray>;
using Answer = std::function<void(const Body&)>;

Subscription get(const QString& address, Answer answer);

/// Sends `form` as the body, which is empty without one. A post is sent at most once.
Subscription post(const QString& address, const Parameters& form, Answer answer);

} // namespace korvessa::Http
