/*
 * Works out the signature that a request should have from its method, address, parameters and the
 * two secrets, and compares it with the one it carries.
 */
#include "demo/services/OAuthCheck.h"

#include "demo/DemoAccounts.h"

#include <QMessageAuthenticationCode>

#include <algorithm>
#include <utility>
#include <vector>

namespace korvessa::demo {
namespace {

QByteArray escaped(const QString& text)
{
    return text.toUtf8().toPercentEncoding();
}

QByteArray baseString(const DemoRequest& request)
{
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    for (const auto& [name, value] : request.params.asKeyValueRange()) {
        if (name != "oauth_signature") {
            pairs.emplace_back(escaped(name), escaped(value));
        }
    }
    // The order is that of the escaped bytes, so sorting has to follow escaping: `[` becomes `%5B`
    // and then sorts before `A`, though unescaped it sorts after.
    std::ranges::sort(pairs, [](const auto& one, const auto& other) {
        return one.first != other.first ? one.first < other.first : one.second < other.second;
    });
    QByteArrayList normalised;
    for (const auto& [name, value] : pairs) {
        normalised << name + '=' + value;
    }
    // The joined pairs are escaped a second time here, so a space in a value ends up as `%2520`.
    return request.method.toUtf8() + '&' + escaped("http://" + request.host.toLower() + request.path()) +
           '&' + normalised.join('&').toPercentEncoding();
}

} // namespace

bool isSigned(const DemoRequest& request, const QString& tokenSecret)
{
    const QByteArray key = escaped(kTwitterConsumerSecret) + '&' + escaped(tokenSecret);
    const QByteArray expected =
        QMessageAuthenticationCode::hash(baseString(request), key, QCryptographicHash::Sha1);
    // A timestamp that is not a number reads as 0 and is refused.
    return request.param("oauth_consumer_key") == kTwitterConsumerKey &&
           request.param("oauth_signature_method") == "HMAC-SHA1" &&
           !request.param("oauth_nonce").isEmpty() && request.param("oauth_timestamp").toLongLong() > 0 &&
           request.param("oauth_signature").toUtf8() == expected.toBase64();
}

} // namespace korvessa::demo
