#pragma once

#include "platform/io/WebAddress.h"

#include <QString>

#include <optional>

namespace korvessa {

/// A key and its secret: the app's own (the consumer) or a token.
struct OAuthCredentials {
    QString key;
    QString secret;

    bool operator==(const OAuthCredentials&) const = default;
};

/// One OAuth 1.0 request (RFC 5849), signed with HMAC-SHA1.
struct OAuthRequest {
    QString method;
    QString endpoint; ///< An address without a query.
    Parameters parameters;
    OAuthCredentials consumer;
    std::optional<OAuthCredentials> token;

    /// The endpoint with the request's parameters, the protocol's and the signature in its query.
    /// It grants access, so it must not be logged.
    QString signedAddress() const;
    QString signedAddress(const QString& nonce, qint64 secondsSince1970) const;
};

} // namespace korvessa
