/*
 * Turns the encoded path and parameters of a request into plain text.
 */
#include "demo/http/DemoRequest.h"

#include <QUrl>

namespace korvessa {

QStringList DemoRequest::segments() const
{
    QStringList decoded;
    // Splitting comes before decoding, so an encoded slash stays in its segment: `/a%2Fb/c` gives
    // `a/b` and `c`.
    for (const QString& segment : path().split('/', Qt::SkipEmptyParts)) {
        decoded << QUrl::fromPercentEncoding(segment.toUtf8());
    }
    return decoded;
}

void DemoRequest::addParams(const QByteArray& encoded)
{
    const auto decode = [](QString text) {
        // Plus signs go first, so that an encoded one survives: `a+b%2Bc` becomes `a b+c`.
        return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
    };
    for (const QString& pair : QString::fromUtf8(encoded).split('&', Qt::SkipEmptyParts)) {
        // Only the first equals sign separates: `k=a=b` gives `k` the value `a=b`.
        params.insert(decode(pair.section('=', 0, 0)), decode(pair.section('=', 1)));
    }
}

} // namespace korvessa
