#pragma once

#include "demo/http/DemoRequest.h"

namespace korvessa::demo {

/// Whether the request carries the demo consumer's OAuth 1.0 parameters and the HMAC-SHA1 signature (RFC
/// 5849) that belongs to them. It shares no code with the app's signer, so a fault there is not repeated
/// here. Timestamps may be of any age, because tests run on clocks of their own.
bool isSigned(const DemoRequest& request, const QString& tokenSecret);

} // namespace korvessa::demo
