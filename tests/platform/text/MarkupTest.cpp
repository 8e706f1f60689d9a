/*
 * Gives the markup and style sheet parsers sound and damaged input and compares what comes out.
 * Parsed markup is one plain string with runs that carry the format and link of its stretches, so
 * most checks look either at the string or at the run over a certain word. A style sheet is read
 * back by applying a name to an empty format.
 */
#include "platform/text/Markup.h"

#include "platform/text/StyleSheet.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

// Gives the first run that ends beyond the start of the word, which relies on runs being in text
// order. The word has to occur in the text and be covered by a run. The reference is good only as
// long as `text` lives.
const TextRun& runOf(const StyledText& text, const QString& word)
{
    const qsizetype offset = text.text.indexOf(word);
    return *std::ranges::find_if(text.runs,
                                 [&](const TextRun& run) { return offset < run.start + run.length; });
}

TEST(Markup, ShowsTheTextOfWellAndBadlyFormedMarkup)
{
    const StyleSheet sheet = StyleSheet::parse("para { display: block }");
    // Two neighbouring blocks share one line break, and a <br/> between them adds another.
    // References are decoded once, so &amp;lt; shows as &lt;, and those that name no character
    // stay as typed. A < that opens no tag is plain text. The 50,000 nested elements would exhaust
    // the stack of a parser that recursed deeply for each.
    const std::vector<std::pair<QString, QString>> cases{
        {"  one \n\t two <b> three </b> ", "one two three"},
        {"one <br/> two<BR><br />three", "one\ntwo\n\nthree"},
        {"<para>one</para> <para>two</para>", "one\ntwo"},
        {"<br/><para>one</para><br/><para>two</para>", "\none\n\ntwo"},
        {"a&nbsp;&nbsp;b", "a\u00A0\u00A0b"},
        {"&amp;lt; &lt;b&gt; &eacute;&#233;&#xE9; &#128512;", "&lt; <b> ééé 😀"},
        {"R&D &nothing; &#0; &#xD800; &", "R&D &nothing; &#0; &#xD800; &"},
        {"I <3 this, 1 < 2 > 0", "I <3 this, 1 < 2 > 0"},
        {"<what>ever</else></b> <img src='x'>goes<!-- <b>not this --> <b", "ever goes <b"},
        {QString("<b>").repeated(50'000) + "deep" + QString("</i>").repeated(50'000), "deep"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(parseMarkup(markup, {.styleSheet = &sheet, .condenseWhite = true}).text, shown);
    }
}

TEST(Markup, KeepsWhiteSpaceUnlessCondensingAndBreaksOnlyWhenMultiline)
{
    EXPECT_EQ(parseMarkup(" a  b\r\nc", {}).text, " a  b\nc");
    EXPECT_EQ(parseMarkup("a<br/>b", {.multiline = false}).text, "a b");
}

TEST(Markup, StylesNestAndEndWithTheirElements)
{
    const StyleSheet sheet =
        StyleSheet::parse("bodyText { font-size: 20px; color: #112233 } .note { font-size: 9 }");
    // The closing b also ends the span still open inside it. So "link" is neither bold nor of size
    // 9: it has size 20 from bodyText and its colour from the font element.
    const StyledText text =
        parseMarkup("<bodyText>plain <b>bold <span class=\"note\">small</b> <font color='#37cbfc'>"
                    "<a href=\"event:http://a.example/?b=1&amp;c\">link</a></font> "
                    "<a href='http://a.example'>inert</a></bodyText> outside",
                    {.styleSheet = &sheet});

    EXPECT_EQ(runOf(text, "plain").format, (TextFormat{.size = 20, .color = QColor(0x112233)}));
    EXPECT_EQ(runOf(text, "small").format, (TextFormat{.size = 9, .color = QColor(0x112233), .bold = true}));
    EXPECT_EQ(runOf(text, "link").format, (TextFormat{.size = 20, .color = QColor(0x37CBFC)}));
    // The event: prefix is taken off and &amp; is decoded; an address without that prefix gives no
    // link at all.
    EXPECT_EQ(runOf(text, "link").link, "http://a.example/?b=1&c");
    EXPECT_FALSE(runOf(text, "inert").link);
    EXPECT_EQ(runOf(text, "outside").format, TextFormat{});
}

TEST(Markup, EscapedTextIsShownAndLinkedExactly)
{
    // Holds both kinds of quotes, a tag and a reference, because the escaped form has to survive
    // inside a quoted attribute as well as in running text.
    const QString hostile = "<b>'it\"s</b> &amp; more";
    const StyledText text =
        parseMarkup("<a href='event:" + escapeMarkup(hostile) + "'>" + escapeMarkup(hostile), {});
    EXPECT_EQ(text.text, hostile);
    EXPECT_EQ(text.runs.at(0).link, hostile);
}

TEST(StyleSheet, ReadsWhatItCanOfADamagedSheet)
{
    const StyleSheet sheet = StyleSheet::parse(R"(
        } stray text }
        /* title { color: red } */
        Title, other { font-family: "Aachen", serif; font-size: 10px; nonsense; text-align: center; leading: -2px }
        title { font-size: 18px; color: no-such; letter-spacing: 1e99; font-weight: bold }
        unfinished { font-size: 7px /* never closed)");

    TextFormat title;
    // Names match in any case. The later rule's size 18 replaces the shared rule's 10, while the
    // font, alignment and leading of -2 stay from the shared one. The unknown colour and the huge
    // letter spacing are passed over without spoiling the bold beside them.
    sheet.apply("TITLE", title);
    EXPECT_EQ(
        title,
        (TextFormat{.font = "Aachen", .size = 18, .align = TextAlign::Center, .bold = true, .leading = -2}));
    EXPECT_TRUE(sheet.contains("other"));
    // A rule cut off by the end of the sheet, inside a comment, still counts.
    EXPECT_TRUE(sheet.contains("unfinished"));
    EXPECT_FALSE(sheet.contains("missing"));
}

} // namespace
} // namespace korvessa
