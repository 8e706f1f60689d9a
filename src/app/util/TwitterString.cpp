/*
 * Scans a tweet once from left to right, copying the text between matches with its angle brackets
 * escaped and wrapping each match in a link.
 */
#include "app/util/TwitterString.h"

#include "platform/io/Settings.h"

#include <QRegularExpression>

namespace korvessa {
namespace {

/// An address may hold "&amp;", but ends before any other entity so as not to cut it in two.
const QRegularExpression& linkPattern()
{
    static const QRegularExpression kPattern(R"(
        (?:http|ftp):// (?: [-\w@:%+.~\#?/=] | &amp; | &(?!\#?\w+;) )++
        | (?<!\S) (?<sign>[\#@]) (?<word>(?: (?!(?:http|ftp)://) \w )++)
    )",
                                             QRegularExpression::ExtendedPatternSyntaxOption);
    return kPattern;
}

QString targetOf(const QRegularExpressionMatch& link)
{
    const QString sign = link.captured(u"sign");
    if (sign.isEmpty()) {
        return link.captured();
    }
    return Settings::current().twitter.webOrigin + (sign == "#" ? "/search?q=" : "/") +
           link.captured(u"word");
}

QString plain(QString text)
{
    // "&" stays as it is, since escaping it would make the service's entities show as text.
    return text.replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace

const TwitterString& TwitterString::instance()
{
    static const TwitterString kInstance;
    return kInstance;
}

QString TwitterString::parseTweet(const QString& text) const
{
    QString markup;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& link : linkPattern().globalMatch(text)) {
        markup += plain(text.sliced(done, link.capturedStart() - done));
        // One call fills both places in a single pass; chained calls would take the "%20" of an
        // address for a placeholder.
        markup += QString("<a href='event:%1' target='_blank'><font color='#37cbfc'>%2</font></a>")
                      .arg(targetOf(link), link.captured());
        done = link.capturedEnd();
    }
    return markup + plain(text.sliced(done));
}

} // namespace korvessa
