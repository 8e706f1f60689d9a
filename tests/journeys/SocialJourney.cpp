/*
 * Drives the app from its events and buttons to the posts that reach a demo server, for the
 * Twitter and Facebook actions: retweet, favourite, reply, share, comment and cheer. A typical
 * test raises an event, answers the alert that follows, writes in the compose field, presses Send
 * and compares the posts received. The helpers that raise events or deal with alerts settle the
 * app before they return, so the next step does not meet a half-finished change. Further tests
 * look at the layout of the compose card and at texts that contain markup.
 */
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/util/NativeText.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/AlertDialog.h"
#include "app/view/components/compose/SocialDetailsComponent.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/native/NativeWebView.h"
#include "platform/text/TextField.h"
#include "support/AppDriver.h"

namespace korvessa {
namespace {

using enum ApplicationStates;
using enum NavigationTransitionTypes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Duration kPopTime = 1s;
// The query holds & and +, which a form body must escape. Unescaped, the + would arrive as a space
// and the & would end the field, so the shared address would no longer match.
constexpr auto kArticle = "http://www.example/news?id=7&x=a+b";
const TweetVO kTweet = [] {
    TweetVO tweet("#TeamArvania", "Marek", "");
    tweet.id = "42";
    return tweet;
}();
const StatusVO kPost = [] {
    StatusVO post("Well sailed", "Ines", "");
    post.id = "7_1";
    return post;
}();
const StatusVO kFanPage = [] {
    StatusVO page("", "Mira Voss", "");
    page.id = "9";
    page.canPost = page.isCheer = true;
    page.name = "Mira Voss";
    return page;
}();

class Social : public testing::Test {
protected:
    // Runs after each test, so a command that is still detained once its flow has ended fails the
    // test that left it behind.
    void TearDown() override { EXPECT_EQ(driver.context().commandMap().detainedCount(), 0); }

    void raise(UserTwitterEvent::Type type)
    {
        UserTwitterEvent event(type);
        event.tweet = kTweet;
        event.statusUpdateMessage = kArticle;
        driver.context().bus().dispatch(event);
        driver.settle();
    }

    void raise(UserFacebookEvent::Type type, std::optional<StatusVO> post = {})
    {
        UserFacebookEvent event(type);
        event.post = std::move(post);
        event.shareLink = kArticle;
        driver.context().bus().dispatch(event);
        driver.settle();
    }

    /// Waits for an alert, presses its button, and waits until it has gone.
    void answer(const QString& message, const QString& button)
    {
        ASSERT_TRUE(driver.waitForText(message)) << driver.texts().join(" | ").toStdString();
        // Shares ownership of the alert, because closing takes it off the stage and the wait below
        // still asks it for its stage. Waiting on this one alert also works when its button opens
        // another.
        const auto alert = driver.find<AlertDialog>()->shared_from_this();
        driver.tap(button);
        ASSERT_TRUE(driver.waitFor([&] { return !alert->stage(); }));
        driver.settle();
    }

    /// Waits for an alert that closes by itself, and until it has.
    void expectResult(const QString& message)
    {
        ASSERT_TRUE(driver.waitForText(message)) << driver.texts().join(" | ").toStdString();
        ASSERT_TRUE(driver.waitFor([this] { return !driver.find<AlertDialog>(); }, 4s));
        driver.settle();
    }

    /// The posts that the server has received since the last call: the path, then the values of `names`.
    QStringList takePosts(const QStringList& names = {})
    {
        // Paths and values go into one flat list, so ElementsAre checks their order and the number
        // of posts together. One reply taken with "status" gives two entries:
        // /1/statuses/update.json and the text.
        QStringList found;
        for (const DemoRequest& request : driver.server().requests()) {
            if (request.method == "POST") {
                found << request.path();
                for (const QString& name : names) {
                    found << request.param(name);
                }
            }
        }
        driver.server().clearRequests();
        return found;
    }

    /// Touches the field below its text, which puts the caret at the end, and types.
    void write(const QString& text)
    {
        driver.tap(QPointF(field().viewPort().bottomRight() - QPoint(5, 5)));
        driver.type(text);
        driver.wait(0ms);
    }

    NativeText& field() { return *driver.find<NativeText>(); }
    // Tells by the children of the field: it has at least one while frozen and none while it can
    // be edited.
    bool isFieldFrozen() { return field().numChildren() > 0; }

    AppDriver driver;
};

TEST_F(Social, ATweetOnTheLandingPageIsRetweetedFavouritedAndAnswered)
{
    driver.launchSignedIn({.twitter = true});
    // record returns a reference to a list that goes on growing, so it is taken before the first
    // tap. The tap answered with No is entry 0, the one answered with Yes entry 1.
    const auto& retweets = driver.record(UserTwitterEvent::RETWEET);
    const QString question = "Are you sure you want to retweet this to your followers?";
    driver.tap("RetweetButton");
    ASSERT_TRUE(driver.waitForText(question));
    EXPECT_LT(driver.find("Yes")->stageBounds().x(), driver.find("No")->stageBounds().x());
    answer(question, "No");
    EXPECT_THAT(takePosts(), IsEmpty());

    driver.tap("RetweetButton");
    answer(question, "Yes");
    expectResult("Thank you for Retweeting.");
    EXPECT_THAT(driver.pageViews(),
                ElementsAre(testing::ResultOf([](const QString& name) { return name.section('|', 1); },
                                              "Twitter|Retweet")));
    EXPECT_THAT(takePosts(), ElementsAre("/1/statuses/retweet/" + retweets.at(1).tweet.id + ".json"));

    const auto& favourites = driver.record(UserTwitterEvent::FAVORITE);
    driver.tap("FavoriteButton");
    expectResult("Thank you for Favoriting this Tweet.");
    EXPECT_THAT(takePosts(), ElementsAre("/1/favorites/create/" + favourites.at(0).tweet.id + ".json"));

    const auto& replies = driver.record(UserTwitterEvent::REPLY);
    driver.tap("ReplyButton");
    driver.settle();
    const TweetVO answered = replies.at(0).tweet;
    // The plus, the ampersand and the accented letter each arrive changed if the body is not
    // escaped properly. The leading space parts the reply from the name already in the field.
    write(" 1+1 & más");
    driver.tap("SendButton");
    expectResult("Thank you for Replying to this Tweet.");
    EXPECT_THAT(driver.pageViews(), ElementsAre("TWITTER_DETAILS|submit"));
    EXPECT_THAT(takePosts({"status", "in_reply_to_status_id"}),
                ElementsAre("/1/statuses/update.json", '@' + answered.userText + " 1+1 & más", answered.id));

    // The position is kept because the second tap follows at once, while the page may already be
    // on its way out. Two quick taps must still end on the landing page.
    const QPointF back = driver.find("BACK")->stageBounds().center();
    driver.tap(back);
    driver.tap(back);
    driver.settle();
    EXPECT_EQ(driver.state(), "LANDING");
}

TEST_F(Social, AReplyMustSaySomethingInAtMost140Units)
{
    driver.launchSignedIn({.twitter = true});
    raise(UserTwitterEvent::REPLY);
    // @Marek takes 6 of the 140 units, which leaves 134.
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf<QString>({"Reply", "@Marek", "134"}));
    // The field waits for a tap: what is typed before it goes nowhere.
    driver.type("x");
    driver.wait(0ms);
    EXPECT_EQ(field().text(), "@Marek");
    // The name that the field starts with does not count as a reply, so Send is refused although
    // the field is not empty.
    driver.tap("SendButton");
    driver.wait(kPopTime);
    EXPECT_TRUE(isFieldFrozen());
    answer("Please enter your reply.", "Close");
    EXPECT_FALSE(isFieldFrozen());

    // Length counts UTF-16 units. The medal takes 2, so with 132 letters this is 134 units, and
    // with @Marek exactly 140. The exclamation mark added below makes it 141, shown as -1.
    const QString longest = "🏅" + QString(132, 'a');
    write(longest + '!');
    EXPECT_THAT(driver.texts(), Contains("-1"));
    driver.tap("SendButton");
    answer("Your reply exceeds 140 characters.", "Close");
    EXPECT_THAT(takePosts(), IsEmpty());

    // Only taps, so that Backspace removes the exclamation mark at the end. The text is then back
    // at 140 units, the longest that is accepted.
    write("");
    driver.pressKey(Qt::Key_Backspace);
    driver.turn();
    driver.tap("SendButton");
    expectResult("Thank you for Replying to this Tweet.");
    EXPECT_THAT(takePosts({"status"}), ElementsAre("/1/statuses/update.json", "@Marek" + longest));
}

TEST_F(Social, AnArticleIsSharedOnEitherNetworkAndThePageIsToldHowItEnded)
{
    driver.launchSignedIn();
    const auto& cancelled = driver.record(UserFacebookEvent::CANCEL_SHARE);
    const auto& completed = driver.record(UserFacebookEvent::SHARE_COMPLETED);
    const auto share = [this](auto type, const QString& button) {
        raise(type);
        answer("Are you sure you want to share this article?", button);
    };
    share(UserTwitterEvent::SHARE, "No");
    share(UserFacebookEvent::SHARE, "No");
    EXPECT_EQ(cancelled.size(), 2);
    EXPECT_THAT(takePosts(), IsEmpty());

    share(UserTwitterEvent::SHARE, "Yes");
    expectResult("Thank you for sharing this article.");
    EXPECT_THAT(takePosts({"status"}),
                ElementsAre("/1/statuses/update.json",
                            QString("Check out this article I read on the TeamArvania app.  #TeamArvania ") +
                                kArticle));
    share(UserFacebookEvent::SHARE, "Yes");
    expectResult("Thank you for sharing this article.");
    EXPECT_THAT(takePosts({"link"}), ElementsAre("/me/feed", kArticle));

    driver.server().setFault("/me/feed", DemoFault::status(500));
    share(UserFacebookEvent::SHARE, "Yes");
    expectResult("We had a problem sharing this article.");
    // Completion is reported for a failed share too: two successes and one failure make 3, while
    // the cancellations stay at the two answers of No.
    EXPECT_EQ(completed.size(), 3);
    EXPECT_EQ(cancelled.size(), 2);
}

TEST_F(Social, ACommentStaysOnItsPageAndACheerLeavesIt)
{
    driver.launchSignedIn({.facebook = true});
    raise(UserFacebookEvent::COMMENT, kPost);
    EXPECT_THAT(driver.texts(), testing::AllOf(Contains("Comment"), testing::Not(Contains("140"))));
    driver.tap("SendButton");
    answer("Please enter your reply.", "Close");
    // 7 characters repeated 25 times make 175, which a reply would refuse.
    const QString comment = QString("Bravo! ").repeated(25);
    write(comment);
    driver.tap("SendButton");
    expectResult("Thank you for Commenting on this post.");
    EXPECT_THAT(takePosts({"message"}), ElementsAre("/7_1/comments", comment));
    EXPECT_EQ(field().text(), comment);
    driver.back();
    driver.settle();

    raise(UserFacebookEvent::CHEER);
    answer("Unfortunately, this athlete does not allow you to cheer yet. Please check back soon.", "Okay");
    // Only the name is set, and the cheer is refused with that name. Its tag must show as plain
    // characters in the alert.
    StatusVO closedPage;
    closedPage.name = "Jon <b>Ash";
    raise(UserFacebookEvent::CHEER, closedPage);
    answer("Unfortunately, Jon <b>Ash does not allow you to cheer yet.", "Okay");

    raise(UserFacebookEvent::CHEER, kFanPage);
    EXPECT_THAT(driver.texts(), Contains("Cheer"));
    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    write("Go, Mira!");
    driver.tap("SendButton");
    expectResult("Thank you for cheering.");
    EXPECT_THAT(driver.pageViews(), Contains("FACEBOOK_DETAILS|cheer"));
    EXPECT_THAT(takePosts({"message"}), ElementsAre("/9/feed", "Go, Mira!"));
    EXPECT_EQ(requests.at(0).transition, REPLACE_POP);
    EXPECT_EQ(driver.state(), "LANDING");
}

TEST_F(Social, SignedOutEveryActionOffersTheSignInPageAndPostsNothing)
{
    driver.launch();
    driver.chooseFromMenu("SETTINGS");
    // The networks' own pages play no part here.
    driver.server().setFault("/oauth", DemoFault::stall());
    driver.server().setFault("/dialog", DemoFault::stall());
    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    const auto& cancelled = driver.record(UserFacebookEvent::CANCEL_SHARE);

    // Raises the event twice: Cancel must leave the page as it is, and Login must open the sign-in
    // page. The closing tap on CANCEL returns to SETTINGS, which the next call relies on when it
    // checks the state after its own Cancel.
    const auto expectOffer = [&](auto type, const QString& message, ApplicationStates page,
                                 NavigationTransitionTypes transition) {
        SCOPED_TRACE(message.toStdString());
        raise(type);
        answer(message, "Cancel");
        EXPECT_EQ(driver.state(), "SETTINGS");
        raise(type);
        answer(message, "Login");
        EXPECT_EQ(driver.state(), nameOf(page));
        EXPECT_EQ(requests.back().transition, transition);
        driver.tap("CANCEL");
        driver.settle();
    };
    expectOffer(UserTwitterEvent::SHARE, "You must be logged in to Twitter to share this article",
                TWITTER_AUTH, PUSH);
    expectOffer(UserTwitterEvent::REPLY, "You must be logged into Twitter to Reply", TWITTER_AUTH, PUSH);
    expectOffer(UserTwitterEvent::RETWEET, "You must be logged into Twitter to Retweet", TWITTER_AUTH, PUSH);
    expectOffer(UserTwitterEvent::FAVORITE, "You must be logged into Twitter to Favorite", TWITTER_AUTH,
                PUSH);
    expectOffer(UserFacebookEvent::SHARE, "You must be logged in to Facebook to share this article",
                FACEBOOK_AUTH, PUSH);
    expectOffer(UserFacebookEvent::COMMENT, "You must be logged into Facebook to Comment", FACEBOOK_AUTH,
                PUSH);
    expectOffer(UserFacebookEvent::CHEER, "You must be logged into Facebook to Cheer", FACEBOOK_AUTH,
                REPLACE);

    // One for each network's SHARE answered with Cancel. Choosing Login does not count as a
    // cancelled share.
    EXPECT_EQ(cancelled.size(), 2);
    EXPECT_THAT(driver.server().requests("/1/"), IsEmpty());
    EXPECT_THAT(driver.server().requests("/me"), IsEmpty());
}

TEST_F(Social, ADraftOutlivesTheDetourThroughSignIn)
{
    driver.launch();
    // Opens the page directly, since a REPLY event would ask for the sign-in before the page
    // appears. This way the question comes only at Send, with a draft already written.
    driver.open({.state = TWITTER_DETAILS, .transition = PUSH, .data = PageData::of(kTweet)});
    write(" see you there");
    driver.tap("SendButton");
    const auto& signIns = driver.record(UserTwitterEvent::LOG_IN);
    answer("You must be logged into Twitter to Reply", "Login");
    signIns.at(0).webView->runScript("document.getElementById('allow').click()");
    const auto isBack = [this] { return driver.state() == "TWITTER_DETAILS"; };
    ASSERT_TRUE(waitUntil([&] { return driver.waitFor(isBack, 100ms); }));
    driver.settle();

    // 6 units of name and 14 of draft leave 140 - 20 = 120.
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf<QString>({"@Marek see you there", "120"}));
    EXPECT_THAT(driver.server().requests("/1/statuses/update"), IsEmpty());
    // Throws away any posts of the sign-in, so that the last check sees only the reply.
    takePosts();
    write("!");
    driver.tap("SendButton");
    expectResult("Thank you for Replying to this Tweet.");
    EXPECT_THAT(takePosts({"status"}), ElementsAre("/1/statuses/update.json", "@Marek see you there!"));

    // One step back is enough: the sign-in page has left nothing on the stack.
    driver.back();
    driver.settle();
    EXPECT_EQ(driver.state(), "LANDING");
}

TEST_F(Social, AFailedPostApologisesAndKeepsTheText)
{
    driver.launchSignedIn();
    // Sends the same draft against three failures: a refusal, an answer that never comes and a
    // lost connection. The stalled case shows that the app gives up by itself. The draft must
    // survive each one, so the next round can send it again without typing.
    const auto failToSend = [this](const QString& path, const QString& apology) {
        write(" again");
        const QString draft = field().text();
        for (const DemoFault& fault : {DemoFault::status(403), DemoFault::stall(), DemoFault::drop()}) {
            driver.server().setFault(path, fault);
            driver.tap("SendButton");
            expectResult(apology);
            EXPECT_EQ(field().text(), draft);
        }
    };
    raise(UserTwitterEvent::REPLY);
    // Faults match by the start of the path, so this one also covers /1/statuses/update.json.
    failToSend("/1/statuses/update", "We had a problem sending your reply.");
    raise(UserFacebookEvent::COMMENT, kPost);
    failToSend("/7_1/comments", "We had a problem sending your comment.");
}

TEST_F(Social, AProgressAlertClosesUnderAnotherAlert)
{
    driver.launchSignedIn({.twitter = true});
    // Holds the answer back, so the progress alert stays up until releaseStalled.
    driver.server().setFault("/1/favorites", DemoFault::stall());
    raise(UserTwitterEvent::FAVORITE);
    ASSERT_TRUE(driver.waitForText("Favoriting..."));
    raise(UserFacebookEvent::TESSARY);

    driver.server().releaseStalled();
    ASSERT_TRUE(driver.waitForText("Thank you for Favoriting this Tweet."));
    // The progress alert and the thanks have gone, and the question is still there. Just one alert
    // must be left before answer runs, since that takes the AlertDialog that find returns.
    ASSERT_TRUE(driver.waitFor([this] { return driver.findAll<AlertDialog>().size() == 1; }));
    answer("You are going to be taken out of the Application.", "Cancel");
    EXPECT_THAT(driver.openedAddresses(), IsEmpty());

    raise(UserFacebookEvent::TESSARY);
    answer("You are going to be taken out of the Application.", "Okay");
    EXPECT_THAT(driver.openedAddresses(), ElementsAre(driver.server().origin() + "/tessary"));
}

TEST_F(Social, TheCardIsCentredByItsOwnWidthWhateverItsTextsReach)
{
    driver.launchSignedIn();
    raise(UserFacebookEvent::COMMENT,
          StatusVO("Well sailed", "Ines", QString("a long time ago, ").repeated(6)));
    const auto& card = *driver.find<SocialDetailsComponent>();
    const double artWidth = Artwork("Background", ScreenUtils::dpiScale()).width();
    EXPECT_EQ(card.nativeWidth(), artWidth);
    // width() includes the overhanging text, so centring by it would move the card to the left.
    // With a screen of 640, artwork of 600 and a width of 800, x is (640 - 600) / 2 = 20 rather
    // than -80.
    EXPECT_GT(card.width(), artWidth);
    EXPECT_EQ(card.x(), qRound((ScreenUtils::applicationWidth() - artWidth) / 2));
}

TEST(Compose, TheRingsAndTheCardsNameShowAtTheirOwnSize)
{
    struct Case {
        const char* device;
        bool landscape;
    };
    for (const auto& [device, landscape] :
         {Case{"phone", false}, Case{"tablet", false}, Case{"tablet", true}}) {
        SCOPED_TRACE(std::string(device) + (landscape ? " landscape" : ""));
        AppDriver driver(device, landscape);
        driver.launch();
        driver.open({.state = TWITTER_DETAILS,
                     .transition = PUSH,
                     .data = PageData::of(TweetVO("Hoist", "WWWWWWWWWWWWWWWWWWWW", ""))});
        driver.settle();

        const auto* background = dynamic_cast<const Bitmap*>(
            driver.find<SocialDetailsComponent>()->parent()->children().front().get());
        ASSERT_TRUE(background);
        const Artwork rings("SolaraRings");
        const QSizeF screen = ScreenUtils::applicationSize();
        // The image is as wide as the screen and as tall as the rings, but no taller than the
        // screen: rings of 1200 on a screen of 960 give 960.
        EXPECT_EQ(
            background->image(),
            drawToBitmap(rings, {screen.width(), std::min(rings.height(), screen.height())}, Qt::white));
        EXPECT_EQ(background->position(), QPointF(0, 0));

        // find also matches a part of a text, so the whole text is compared too. W is a wide
        // letter, and a scale of 1 shows that the name was shortened rather than squeezed.
        const DisplayObject& name = *driver.find("WWWWWWWWWWWWWWW...");
        EXPECT_EQ(name.plainText(), "WWWWWWWWWWWWWWW...");
        EXPECT_EQ(name.scaleX(), 1);
    }
}

TEST_F(Social, TheCardShowsAStrangersPostAsTextAndOnlyATweetHasLinks)
{
    driver.launchSignedIn();
    const auto& links = driver.record(WebViewEvent::LOAD_WEB_VIEW);
    // Tags and entities in a post must appear letter by letter. Finding the field by this very
    // string already shows that they were not read as markup. The 540 characters added below force
    // the cut at six lines.
    const QString opening = "<a href='event:http://evil.example'>I <3 this</a> &amp;";
    raise(UserFacebookEvent::COMMENT,
          StatusVO(opening + QString(" and more").repeated(60), "<i>Sixteen chars", ""));
    auto* text = dynamic_cast<TextField*>(driver.find(opening));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->numLines(), 6);
    EXPECT_TRUE(text->plainText().endsWith("..."));
    // 16 characters are one too many for the name: 15 stay, followed by dots.
    EXPECT_TRUE(driver.shows("<i>Sixteen char..."));
    const QPointF firstWord(20, 10);
    driver.tap(text->stageBounds().topLeft() + firstWord);
    EXPECT_THAT(links, IsEmpty());

    raise(UserTwitterEvent::REPLY);
    driver.tap("FavoriteButton");
    expectResult("Thank you for Favoriting this Tweet.");
    driver.tap(driver.find(kTweet.tweetText)->stageBounds().topLeft() + firstWord);
    driver.settle();
    EXPECT_EQ(links.size(), 1);
    EXPECT_TRUE(isFieldFrozen());
}

} // namespace
} // namespace korvessa
