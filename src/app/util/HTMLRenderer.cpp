/*
 * Adapts HTML through an ordered series of text replacements, without building a document tree.
 * The full formatting ends with the image rule, which the web view's formatting applies alone, and
 * plain text is made by stripping the tags from the fully formatted result. The rules are built
 * once in the constructor and only read afterwards.
 */
#include "app/util/HTMLRenderer.h"

#include "app/util/ScreenUtils.h"
#include "platform/io/Settings.h"
#include "platform/text/Markup.h"

#include <array>

namespace korvessa {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 10> kEntities{{
    {"&rsquo;", "'"},
    {"&lsquo;", "'"},
    {"&ldquo;", "\""},
    {"&rdquo;", "\""},
    {"&ndash;", "–"},
    {"&mdash;", "—"},
    {"&frac12;", "1/2"},
    {"&hellip;", ""},
    {"&bull;", "•"},
    {"&eacute;", "é"},
}};

/// Removes everything from the first table's start to the last one's end.
void removeTables(QString& text)
{
    const QLatin1String closingTag("</table>");
    const qsizetype start = text.indexOf("<table", 0, Qt::CaseInsensitive);
    const qsizetype end = text.lastIndexOf(closingTag, -1, Qt::CaseInsensitive);
    // An unclosed table leaves the text as it is, since the search for the end then gives -1.
    if (start >= 0 && end > start) {
        text.remove(start, end + closingTag.size() - start);
    }
}

} // namespace

HTMLRenderer::Rule::Rule(const QString& expression, QString result)
    : pattern(expression, QRegularExpression::CaseInsensitiveOption), replacement(std::move(result))
{
}

HTMLRenderer::HTMLRenderer()
    : imageRule_(R"((<img(?=\s)[^<>]*?\ssrc\s*=\s*["'])(?!https?://))",
                 "\\1" + Settings::current().web.siteOrigin + '/')
{
    const QString density = QString::number(ScreenUtils::runtimeDPI());
    // At density 240, <p class="x"> becomes <br/><p240> and </p> becomes </p240>. With only two
    // groups in the pattern, Qt reads \1240 as group 1 followed by 240.
    tagRules_ = {
        {R"(<(p[a-z0-9]*+)(?:\s[^<>]*?)?(/?)>)", R"(<br/><\1)" + density + R"(\2>)"},
        {"</p>", "</p" + density + '>'},
        {"<(/?)strong>", R"(<\1b>)"},
        {R"(<a (?-i)href=")", R"(<a href="event:)"},
    };
}

QString HTMLRenderer::formatHTML(QString text) const
{
    // This comes before the tag rules, or the break that they put before each paragraph would be
    // doubled too.
    text.replace("<br/>", "<br/><br/>");
    removeTables(text);
    for (const Rule& rule : tagRules_) {
        text.replace(rule.pattern, rule.replacement);
    }
    for (const auto& [entity, characters] : kEntities) {
        text.replace(entity, characters);
    }
    return formatWebviewHTML(text);
}

QString HTMLRenderer::formatWebviewHTML(QString text) const
{
    return text.replace(imageRule_.pattern, imageRule_.replacement);
}

QString HTMLRenderer::stripHTML(const QString& text) const
{
    QString stripped;
    qsizetype position = 0;
    while (true) {
        const qsizetype start = text.indexOf('<', position);
        const qsizetype end = start < 0 ? -1 : text.indexOf('>', start);
        // A '<' that no '>' follows is kept as text, so "1 < 2" comes back whole.
        if (end < 0) {
            return stripped + text.mid(position);
        }
        stripped += text.mid(position, start - position);
        position = end + 1;
    }
}

// Entities are decoded after the tags are stripped, so that an escaped '<' is not taken for the
// start of a tag.
QString HTMLRenderer::plainText(const QString& html) const
{
    // Every paragraph starts with a line break, which has to keep the words on either side of it apart.
    return decodeEntities(stripHTML(formatHTML(html).replace("<br", " <br"))).simplified();
}

} // namespace korvessa
