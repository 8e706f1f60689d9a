/*
 * Builds an OAuth address that carries its own signature. The request's and the protocol's
 * parameters are gathered first, then signed together with method and endpoint, and the signature
 * joins them last because it cannot cover itself.
 */
#include "platform/online/OAuth.h"

#include "platform/motion/Clock.h"

#include <QMessageAuthenticationCode>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace korvessa {
namespace {

using WebAddress::encode;

QString withoutDefaultPort(const QString& endpoint)
{
    constexpr int kHttpPort = 80;
    constexpr int kHttpsPort = 443;
    QUrl url(endpoint);
    if (url.port() == (url.scheme() == "https" ? kHttpsPort : kHttpPort)) {
        url.setPort(-1);
    }
    return url.toString(QUrl::FullyEncoded);
}

QString signatureOf(const OAuthRequest& request, Parameters parameters)
{
    // OAuth orders the pairs by their encoded names, then values; encoding can change how two of
    // them compare.
    std::ranges::sort(parameters, {},
                      [](const auto& pair) { return std::pair(encode(pair.first), encode(pair.second)); });
    const QString base = request.method + '&' + encode(withoutDefaultPort(request.endpoint)) + '&' +
                         encode(WebAddress::query(parameters));
    // The ampersand stays when there is no token, with nothing after it.
    const QString key =
        encode(request.consumer.secret) + '&' + encode(request.token ? request.token->secret : QString());
    return QMessageAuthenticationCode::hash(base.toUtf8(), key.toUtf8(), QCryptographicHash::Sha1).toBase64();
}

} // namespace

QString OAuthRequest::signedAddress() const
{
    return signedAddress(QUuid::createUuid().toString(QUuid::Id128), Clock::now().toSecsSinceEpoch());
}

QString OAuthRequest::signedAddress(const QString& nonce, qint64 secondsSince1970) const
{
    Parameters all = parameters;
    all.emplace_back("oauth_consumer_key", consumer.key);
    all.emplace_back("oauth_nonce", nonce);
    all.emplace_back("oauth_timestamp", QString::number(secondsSince1970));
    all.emplace_back("oauth_signature_method", "HMAC-SHA1");
    if (token) {
        all.emplace_back("oauth_token", token->key);
    }
    all.emplace_back("oauth_signature", signatureOf(*this, all));

    // Ampersands within names and values are already encoded, so the split finds only the borders
    // between pairs.
    QStringList pairs = WebAddress::query(all).split('&');
    pairs.sort();
    return endpoint + '?' + pairs.join('&');
}

} // namespace korvessa
