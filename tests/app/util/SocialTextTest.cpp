/*
 * Checks the conversion of social network data for display: tweets into link markup, moments into
 * ages, and date strings into instants. Each test runs a table of inputs, most rows of which pin
 * down a separate rule.
 */
#include "app/util/FacebookRFC3339DateCoverter.h"
#include "app/util/TweetTimeConverter.h"
#include "app/util/TwitterString.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

QString link(const QString& target, const QString& text)
{
    return "<a href='event:" + target + "' target='_blank'><font color='#37cbfc'>" + text + "</font></a>";
}

// For addresses, which are their own link text; tags and names need the form with two arguments.
QString link(const QString& address)
{
    return link(address, address);
}

TEST(TwitterString, LinksAddressesTagsAndNamesAndNothingElse)
{
    // Closing punctuation stays outside a link, and a # or @ inside a word or after a bracket
    // starts none. Existing entities are not escaped twice. Within an address &amp; is kept, while
    // &gt; ends it. The %1 must come through literally.
    const std::pair<QString, QString> cases[] = {
        {"#Go\n@ann_1: hi", link("http://twitter.example/search?q=Go", "#Go") + "\n" +
                                link("http://twitter.example/ann_1", "@ann_1") + ": hi"},
        {"see http://a.example/%1?x=@y#z!", "see " + link("http://a.example/%1?x=@y#z") + "!"},
        {"a#b (@c) # https://d.example", "a#b (@c) # https://d.example"},
        {"<b>1 &lt; 2</b>", "&lt;b&gt;1 &lt; 2&lt;/b&gt;"},
        {"<ftp://a.example>", "&lt;" + link("ftp://a.example") + "&gt;"},
        {"http://a.example?b&c&amp;d&gt;", link("http://a.example?b&c&amp;d") + "&gt;"},
    };
    for (const auto& [tweet, markup] : cases) {
        EXPECT_EQ(TwitterString::instance().parseTweet(tweet), markup);
    }
}

TEST(TweetTimeConverter, GivesTheAgeInItsLargestWholeUnit)
{
    // Holds the present still, so the ages below are exact.
    const ManualClock clock(testMoment());
    // Units are rounded down, so 36 hours is 1 day. A moment in the future counts as 0 minutes,
    // and from 365 days on the text is empty, as it is for a null date.
    const std::pair<Duration, const char*> cases[] = {
        {-2min, "0 minutes ago"},  {59s, "0 minutes ago"},      {60s, "1 minute ago"},
        {59min, "59 minutes ago"}, {1h, "1 hour ago"},          {24h - 1s, "23 hours ago"},
        {36h, "1 day ago"},        {364 * 24h, "364 days ago"}, {365 * 24h, ""},
    };
    for (const auto& [age, text] : cases) {
        EXPECT_EQ(TweetTimeConverter::getTime(testMoment().addMSecs(-age.count())), text);
    }
    EXPECT_EQ(TweetTimeConverter::getTime({}), "");
}

TEST(SocialDates, BothNetworksFormsAreRead)
{
    const QDateTime instant({2012, 6, 1}, {13, 29}, Qt::UTC);
    for (const char* text : {"Fri, 01 Jun 2012 13:29:00 +0000", "Fri Jun 01 15:29:00 +0200 2012"}) {
        EXPECT_EQ(TweetTimeConverter::parseCreatedAt(text), instant) << text;
    }
    // Offsets are taken off to reach UTC: 07:59 at -0530 is 13:29. Month, day and offset may be
    // short, and 59.9995 seconds rounds up to the full minute.
    for (const char* text :
         {"2012-06-01T13:29:00Z", "2012-06-01T13:29:00+0000", "2012-06-01T15:29:00+02:00",
          "2012-06-01T07:59:00-0530", "2012-6-1T15:29:00+02", "2012-06-01T13:28:59.9995Z"}) {
        EXPECT_EQ(FacebookRFC3339DateCoverter::RFC3339toDate(text), instant) << text;
    }
    // Neither reader accepts these, not even a date and time without an offset.
    for (const char* text : {"", "a b c d e f", "2012-06-01", "2012-06-01T13:29:00"}) {
        EXPECT_FALSE(TweetTimeConverter::parseCreatedAt(text).isValid()) << text;
        EXPECT_FALSE(FacebookRFC3339DateCoverter::RFC3339toDate(text).isValid()) << text;
    }
    // One defect each: no seconds, a bad offset, month 13, second 61, trailing characters, no
    // date.
    for (const char* text : {"2012-06-01T13:29Z", "2012-06-01T13:29:00+xx", "2012-13-01T13:29:00Z",
                             "2012-06-01T13:29:61Z", "2012-06-01T13:29:00Z:00", "T13:29:00Z"}) {
        EXPECT_FALSE(FacebookRFC3339DateCoverter::RFC3339toDate(text).isValid()) << text;
    }
}

} // namespace
} // namespace korvessa
