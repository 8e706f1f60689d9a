/*
 * Feeds damaged copies of sound data to the code that reads it: configuration, styles, markup,
 * stored records and server answers. forEachMutation makes the copies and hands them one by one to
 * a reader, whose results are mostly dropped. For server answers each copy is planted on the demo
 * server and the whole service call is repeated against it. The store that those calls leave
 * behind is damaged and loaded last.
 */
#include "app/controller/events/FacebookEvent.h"
#include "app/controller/events/TwitterEvent.h"
#include "app/service/facebook/FacebookReaders.h"
#include "app/service/twitter/TweetReaders.h"
#include "app/util/HTMLRenderer.h"
#include "content/local/LocalData.h"
#include "content/net/services/ContentServices.h"
#include "platform/display/Drawing.h"
#include "platform/io/Amf3.h"
#include "platform/io/Http.h"
#include "platform/io/Xml.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextField.h"
#include "support/OnlineTest.h"

#include <QRandomGenerator>

namespace korvessa {
namespace {

// These tests pass by returning: the sanitizers and the time limit do the checking.

/// Calls `read` with that many damaged copies of `sound`.
void forEachMutation(const QByteArray& sound, int count, const std::function<void(const QByteArray&)>& read)
{
    // Pieces with a meaning in the formats under test: openings without an end, numbers out of
    // range and references to no valid character. The last one is built by length, because a null
    // byte would end a plain literal.
    static const QByteArrayList splices{"<",
                                        ">",
                                        "</",
                                        "&",
                                        "&#xD800;",
                                        "&#99999999999;",
                                        "\"",
                                        "{",
                                        "}",
                                        "[",
                                        "]",
                                        ":",
                                        ";",
                                        "/*",
                                        "null",
                                        "1e999",
                                        "-",
                                        "99999999999999999999",
                                        "\xff\xff\xff\xff",
                                        "<![CDATA[",
                                        QByteArray(1, '\0')};
    ASSERT_FALSE(sound.isEmpty());
    // A fixed seed gives the same copies on each run, so a failure can be repeated. One generator
    // serves all copies, which makes them differ from each other.
    QRandomGenerator random(2012);
    for (int copy = 0; copy < count; ++copy) {
        QByteArray bytes = sound;
        // Makes one to four edits, and stops early if a removal has emptied the data, since there
        // is then no position left to pick.
        for (int edits = 1 + random.bounded(4); edits > 0 && !bytes.isEmpty(); --edits) {
            const qsizetype at = random.bounded(bytes.size());
            const qsizetype length = 1 + random.bounded(24);
            // The numbers 3 and 4 both reach the default, so a splice is twice as likely as any
            // other edit.
            switch (random.bounded(5)) {
            case 0:
                bytes[at] = static_cast<char>(random.bounded(256));
                break;
            case 1:
                // A length that runs past the end removes only what is there.
                bytes.remove(at, length);
                break;
            case 2:
                // Repeats up to 24 bytes at most 199 times, so one such edit adds no more than
                // 4,776 bytes. Zero repeats leave the data as it was.
                bytes.insert(at, bytes.mid(at, length).repeated(random.bounded(200)));
                break;
            default:
                bytes.insert(at, splices[random.bounded(splices.size())]);
            }
        }
        read(bytes);
    }
}

QByteArray packaged(const QString& name)
{
    return Files::read(Files::packagedPath(name)).value();
}

// Takes the markup through parsing, layout, line lookup, hit testing and painting, so that damage
// which gets past the parser still meets the later steps.
void show(const QString& markup, const QString& css)
{
    TextField field;
    field.setStyleSheet(std::make_shared<StyleSheet>(StyleSheet::parse(css)));
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setHtmlText(markup);
    field.lineText(field.numLines() / 2);
    field.charIndexAtPoint({30, 10});
    drawToBitmap(field, {100, 100});
}

TEST(Mutation, OfTheConfigurationCrashesNoReader)
{
    forEachMutation(packaged("assets/data/xml/config.xml"), 100, [](const QByteArray& xml) {
        // A document that cannot be parsed is replaced by an empty element, so the search runs in
        // either case.
        XmlElement::parse(xml).value_or(XmlElement()).all("ngbs/ngb/tweets/twitter_handle");
    });
}

TEST(Mutation, OfStylesAndMarkupCrashesNoReader)
{
    const QByteArray css = "a { color: #0B6FA8; } title { font-family: Aachen; font-size: 22px; leading: "
                           "3px; letter-spacing: 1px; display: block } .note { text-align: center }";
    const QByteArray markup = "<title>Trials &amp; more</title><p class='note'>A <strong>bold</strong> <a "
                              "href=\"x\">link</a><br/><font color='#37cbfc'>é &#x1F3C5;</font><img "
                              "src='a.jpg'><table><tr><td>1</td></tr></table></p>";

    // Only one of the two is damaged at a time; the sound other half keeps the styles and the
    // markup meeting each other.
    forEachMutation(css, 1000, [&](const QByteArray& damaged) { show(markup, damaged); });
    forEachMutation(markup, 1000, [&](const QByteArray& damaged) {
        show(HTMLRenderer::api().formatHTML(damaged), css);
        HTMLRenderer::api().stripHTML(damaged);
    });
}

TEST(Mutation, OfAStoredRecordCrashesNoReader)
{
    // The first value is 168 characters long, so its length takes more than one byte in AMF3, and
    // the é takes two bytes in UTF-8. Damage can thus fall inside a length or a character.
    forEachMutation(Amf3::encode({{"accessRequest", QString("oauth_token=1&").repeated(12)}, {"other", "é"}}),
                    5000, Amf3::decode);
}

class MutatedJson : public OnlineTest {
protected:
    /// Runs `call` against the sound answer to its last request, and then against damaged copies of that.
    void mutateAnswers(const Action& call)
    {
        // Faults planted for an earlier call must not shape the answer that is taken as sound
        // here.
        server_.clearFaults();
        call();
        // Copied, because the fetch and the repeated calls below make further requests.
        const DemoRequest request = server_.requests().back();
        QByteArray sound;
        // The subscription is held in a variable so that the request lives until settle has
        // brought the answer.
        const auto fetching = Http::get(server_.origin() + request.target,
                                        [&](const Http::Body& body) { sound = body.value(); });
        settle();
        forEachMutation(sound, 100, [&](const QByteArray& damaged) {
            // The fault goes by the path alone, whereas the sound answer was fetched with the full
            // target.
            server_.setFault(request.path(), DemoFault::answer(damaged));
            call();
        });
    }
};

TEST_F(MutatedJson, CompletesEveryCallOnceAndLeavesAStoreThatLoads)
{
    mutateAnswers([this] {
        GetLatestNewsService news;
        outcomeOf(news, GetLatestNewsServiceEvent::COMPLETE, [&] { news.load(1, 2); });
    });
    mutateAnswers([this] {
        GetAthletesService athletes;
        outcomeOf(athletes, GetAthletesServiceEvent::COMPLETE, [&] { athletes.load(1, 3, ""); });
    });
    mutateAnswers([this] {
        GetTweetsByHandle tweets;
        outcomeOf(tweets, TwitterEvent::COMPLETE, [&] { tweets.getUserTimeline("ArvSwimming", 2); });
    });
    mutateAnswers([this] {
        GetFacebookPostsService posts("ArvaniaArchery");
        outcomeOf(posts, FacebookEvent::COMPLETE);
    });

    // The file that the calls above have left is the sound sample; it is read once, before the
    // first damaged copy overwrites it.
    const QString store = Files::storagePath(LocalData::kFileName);
    forEachMutation(Files::read(store).value(), 100, [&](const QByteArray& damaged) {
        // Destroying the singletons first makes the next LocalData::api() start from the damaged
        // file and not from records already in memory.
        SingletonScope::destroyAll();
        Files::write(store, damaged);
        LocalData::api().getAthletes();
    });
}

} // namespace
} // namespace korvessa
