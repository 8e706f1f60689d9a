/*
 * Checks web addresses and assembles paths and queries from parts, percent-encoding each part
 * before the separators are added. A slash or ampersand inside a part therefore cannot be taken
 * for a separator.
 */
#include "platform/io/WebAddress.h"

#include <QUrl>

namespace korvessa::WebAddress {

bool isWeb(const QString& address)
{
    const QUrl url(address);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

QString encode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

std::optional<QString> segment(const QString& text)
{
    if (text == "." || text == "..") {
        return std::nullopt;
    }
    // A slash is encoded too: "a/b" becomes "a%2Fb" and stays one segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

std::optional<QString> path(const QStringList& segments)
{
    QStringList encoded;
    for (const QString& text : segments) {
        const auto next = segment(text);
        if (!next) {
            return std::nullopt;
        }
        encoded << *next;
    }
    return encoded.join('/');
}

QString query(const Parameters& parameters)
{
    // Not QUrlQuery: it leaves "+" as it is, which a server reads as a blank.
    QStringList pairs;
    for (const auto& [name, value] : parameters) {
        // The value "a+b c" is sent as "a%2Bb%20c".
        pairs << encode(name) + '=' + encode(value);
    }
    return pairs.join('&');
}

QString withQuery(const QString& address, const Parameters& parameters)
{
    // Without parameters no bare '?' is added.
    if (parameters.empty()) {
        return address;
    }
    return address + (address.contains('?') ? '&' : '?') + query(parameters);
}

} // namespace korvessa::WebAddress
