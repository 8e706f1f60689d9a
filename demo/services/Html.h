#pragma once

#include "demo/http/Response.h"

namespace korvessa::demo {

/// A page in the team's colours that reads well on a phone and says that it is a demo. `title` is plain text
/// and `body` is HTML.
Response htmlPage(const QString& title, const QString& body, int status = kOk);

/// The sign-in page of a network. Authorising posts `fields` to `action`; denying follows `denyAddress`. The
/// page sets a cookie, as a real one would.
Response signInPage(const QString& network, const QString& action, const QMap<QString, QString>& fields,
                    const QString& denyAddress);

} // namespace korvessa::demo
