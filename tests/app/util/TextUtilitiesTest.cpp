/*
 * Checks the helpers that prepare article HTML for text fields and web views, and those that
 * shorten or capitalize plain text. Most tests are tables of input and expected output. The last
 * one lays out real text fields, because there the cut depends on measured widths instead of a
 * number of characters.
 */
#include "app/util/HTMLRenderer.h"
#include "app/util/ShortenTextUtil.h"
#include "app/util/StringUtils.h"
#include "platform/io/Settings.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

using Cases = std::vector<std::pair<QString, QString>>;

TEST(HTMLRenderer, FormatsArticleHtmlForTextFields)
{
    // Tables go from the first opening tag to the last closing one, together with what lies
    // between. Paragraph tags lose their attributes, and an opening tag keeps its case while the
    // closing one becomes lower case. A link is rewritten only when a double-quoted href directly
    // follows the a.
    for (const auto& [html, markup] : Cases{
             {"a<br/>b<br />c", "a<br/><br/>b<br />c"},
             {"a<TABLE>1</table>\nbetween<table>2</Table>b", "ab"},
             {"a</table><table>", "a</table><table>"},
             {"<p class=\"x\">a</p><P>b</P><pre><p id='y' />",
              "<br/><p160>a</p160><br/><P160>b</p160><br/><pre160><br/><p160/>"},
             {"<STRONG>a</strong>", "<b>a</b>"},
             {R"(<A href="x"><a class="c" href="x"><a href='x'>)",
              R"(<a href="event:x"><a class="c" href="x"><a href='x'>)"},
             {"&lsquo;&rsquo;&ldquo;&rdquo;&ndash;&mdash;&frac12;&hellip;&bull;&eacute;&Eacute;&amp;",
              "''\"\"–—1/2•é&Eacute;&amp;"},
         }) {
        EXPECT_EQ(HTMLRenderer::api().formatHTML(html), markup);
    }
    // A tag may contain a line break. A lone < with no closing bracket is text and stays, as do
    // entities.
    EXPECT_EQ(HTMLRenderer::api().stripHTML("<p\n>a</p> &amp; b < c"), "a &amp; b < c");
}

TEST(HTMLRenderer, CompletesOnlyRelativeImageAddresses)
{
    const QString root = Settings::current().web.siteOrigin + '/';
    // The scheme is recognised in either case, spacing and quotes around the address are kept, and
    // the src of other tags is left alone.
    for (const auto& [html, result] : Cases{
             {"<p><IMG alt='a' SRC = '/b.jpg'>", "<p><IMG alt='a' SRC = '" + root + "/b.jpg'>"},
             {R"(<img src="a.jpg"><img src="HTTP://b/c">)",
              R"(<img src=")" + root + R"(a.jpg"><img src="HTTP://b/c">)"},
             {R"(<img src="https://b/c"><iframe src="d">)", R"(<img src="https://b/c"><iframe src="d">)"},
         }) {
        EXPECT_EQ(HTMLRenderer::api().formatWebviewHTML(html), result);
    }
    EXPECT_EQ(HTMLRenderer::api().formatHTML("<img src='a'>"), "<img src='" + root + "a'>");
}

TEST(StringUtils, TruncatesAtAWordBoundary)
{
    // The limit of 14 includes the dots, leaving 11 characters: "Are you all" just fits. A comma
    // does not end a word, so "all," is dropped whole, and a first word that is too long leaves
    // the dots alone. Each emoji takes two QString units, so that row is 14 units long and is
    // already cut.
    for (const auto& [text, shortened] : Cases{
             {"Are you sure you want to exit?", "Are you..."},
             {"Are you all right?", "Are you all..."},
             {"Are you in there?", "Are you in..."},
             {"Are you all, then?", "Are you..."},
             {"Extraordinarily", "..."},
             {"Eleven long", "Eleven long"},
             {"Go Arvania😀😀", "Go..."},
             {"", ""},
         }) {
        EXPECT_EQ(StringUtils::truncate(text, 14), shortened);
    }
}

TEST(StringUtils, CapitalizesOnlyABasicLatinStart)
{
    // Leading spaces go and trailing ones stay.
    for (const auto& [text, result] : Cases{{"  water polo ", "Water polo "}, {"épée", "épée"}, {" ", ""}}) {
        EXPECT_EQ(StringUtils::capitalize(text), result);
    }
}

TEST(ShortenTextUtil, CutsOnlyWhatIsTooLong)
{
    EXPECT_EQ(ShortenTextUtil::cutText("abcd", 4), "abcd");
    EXPECT_EQ(ShortenTextUtil::cutText("abcde", 4), "abcd...");
    // The limit counts UTF-16 units without the dots. Cutting after the fourth would split the
    // emoji's surrogate pair, so the whole emoji goes.
    EXPECT_EQ(ShortenTextUtil::cutText("abc😀", 4), "abc...");
    EXPECT_EQ(ShortenTextUtil::cutText("abcde", 2, " …"), "ab …");
}

TEST(ShortenTextUtil, CutsLinesAsLaidOutAndShortensOnlyWhatStillOverflows)
{
    const TextFormat format{.size = 20};
    struct Case {
        QString text;
        QString widest; ///< the field is as wide as this
        QString shown;
    };
    // In the third row two lines would hold two words, but the dots no longer fit beside the
    // second, so it gives way to them. The first row may break after its hyphen, and the last
    // already fits and is untouched.
    for (const auto& [text, widest, shown] : std::vector<Case>{
             {"Gold Maximiliana-Théodora", "Maximiliana-...", "Gold Maximiliana-..."},
             {"Arvania gold Solaraaaa Solaraaaa", "Solaraaaa", "Arvania gold ..."},
             {"Solaraaaa Solaraaaa Solaraaaa", "Solaraaaa", "Solaraaaa ..."},
             {"Solaraaaa Arvania", "Solaraaaa", "Solaraaaa Arvania"},
         }) {
        SCOPED_TRACE(qPrintable(text));
        TextField field(text, format);
        // Without wrapping there would be a single line and nothing to cut.
        field.setWordWrap(true);
        field.setWidth(TextField(widest, format).width() + 2);
        ShortenTextUtil::cutLines(field, 2, "...");
        EXPECT_EQ(field.plainText(), shown);
        // The text alone would not reveal dots that had slipped onto a third line.
        EXPECT_LE(field.numLines(), 2);
    }
}

} // namespace
} // namespace korvessa
