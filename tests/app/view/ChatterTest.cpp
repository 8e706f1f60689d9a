/*
 * Runs the blocks of Facebook posts and tweets on simulated phones and tablets, checking their
 * layout, the words shown and the events raised. ChatterDriver puts a block on its root and notes
 * page requests and comment events that reach the root as short strings in heard. Tests tap or
 * press what they find by its text or name, then compare heard, positions and the number of rows.
 * The notes are not cleared between blocks, so a test showing several in turn reads the events of
 * them all.
 */
#include "app/chrome/ChromeDriver.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/image/DottedLine.h"
#include "app/view/components/chatter/DetailsPageChatterComponent.h"
#include "app/view/components/chatter/SocialChatterListItem.h"
#include "app/view/components/twitter/Avatars.h"
#include "app/view/components/twitter/LatestAthleteTweetComponent.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// `record` with the id that taps and commands address it by.
template <class Record>
Record withId(Record record, const QString& id)
{
    // The record was passed by value, so the caller's own is unchanged.
    record.id = id;
    return record;
}

// The first post carries markup in both its text and its name, and the second is 160 characters
// long so that it has to be shortened.
const Collection<StatusVO> kPosts({
    withId(StatusVO("I <3 this &amp; <a href='event:x'>that</a>", "<b>Wilhelmina</b> Featherstonehaugh",
                    "12 minutes ago"),
           "p1"),
    withId(StatusVO(QString("Arvania ").repeated(20), "Tomas", "1 day ago"), "p2"),
    withId(StatusVO("Third post", "Ines", "2 days ago"), "p3"),
});
// The first name is long and has no space at which it could be cut.
const Collection<TweetVO> kTweets({
    withId(TweetVO("Wind &amp; <b>waves</b>", "ArvaniaSailingFederation", "5 minutes ago"), "t1"),
    withId(TweetVO("Second tweet", "Mira", "3 hours ago"), "t2"),
});

// Listens on the root and not on a block, so the listeners outlast the blocks that showChatter
// replaces.
class ChatterDriver : public ChromeDriver {
public:
    explicit ChatterDriver(const QString& device) : ChromeDriver(device)
    {
        root->fillRect(QRectF({}, ScreenUtils::applicationSize()), Qt::white);
        listen(*root, NavigationEvent::REQUEST_PAGE, [this](const PageRequest& request) {
            // Data is optional: a request without it is noted by page name alone, as
            // "FACEBOOK_AUTH", and one with it as "TWITTER_DETAILS t2". The first item must then
            // be a tweet.
            heard << nameOf(*request.state) + (request.data ? ' ' + request.data->item<TweetVO>(0).id : "");
        });
        listen(*root, UserFacebookEvent::COMMENT,
               [this](const UserFacebookEvent& event) { heard << "COMMENT " + event.post->id; });
    }

    // Clears the root first, so that searches see a single block. The returned reference holds
    // until the root's children are next removed.
    Sprite& showChatter(const Collection<StatusVO>& posts, const Collection<TweetVO>& tweets, bool signedIn)
    {
        root->removeChildren();
        const auto block = root->add<DetailsPageChatterComponent>(posts, tweets, signedIn);
        block->resizeTo(ScreenUtils::applicationWidth());
        return *block;
    }

    // Searched afresh on each call. Pointers from an earlier call are stale once a list has
    // replaced its rows.
    std::vector<SocialChatterListItem*> rows() { return findAll<SocialChatterListItem>(); }

    QStringList heard;
};

TEST(Chatter, RowsShowStrangersWordsAsTextAndOpenTheirItem)
{
    ChatterDriver driver("small-tablet");
    driver.showChatter(kPosts, kTweets, true);
    driver.saveScreenshot("chatter-tablet");

    // Tags appear as plain characters in both kinds of row. The &amp; of a post stays as written,
    // while that of a tweet is shown as &. The long post keeps 17 of its 20 words.
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf<QString>(
                                    {"I <3 this &amp; <a href='event:x'>that</a>", "<b>Wilhelmina</b>...",
                                     QString("Arvania ").repeated(17).trimmed() + "...",
                                     "Wind & <b>waves</b>", "ArvaniaSailingFederation"}));
    EXPECT_FALSE(driver.placeOf("ArvaniaSailingFederation").intersects(driver.placeOf("5 minutes ago")));

    driver.tap("Second tweet");
    // Only a move of more than 5 px up or down gives the press up; a finger may leave the row sideways.
    struct Stroke {
        // Both are offsets from the point first pressed, not positions on the screen.
        QPointF via, release;
    };
    const QPointF onPost = driver.placeOf("Third post").center();
    // The first stroke stays within 5 px and counts. The second goes 6 px down and is given up.
    // The third leaves sideways but is released back on the row, so it counts; the fourth is
    // released outside and does not. That makes two comments.
    for (const auto& [via, release] : {Stroke{{30, 5}, {30, 5}}, Stroke{{0, 6}, {0, 6}},
                                       Stroke{{400, 0}, {0, 0}}, Stroke{{400, 0}, {400, 0}}}) {
        driver.press(onPost);
        driver.move(onPost + via);
        driver.move(onPost + release);
        driver.release(onPost + release);
        driver.wait(0ms);
    }
    EXPECT_THAT(driver.heard, ElementsAre("TWITTER_DETAILS t2", "COMMENT p3", "COMMENT p3"));
    // Neither a finished nor an abandoned press may leave a row faded.
    for (const auto* row : driver.rows()) {
        EXPECT_EQ(row->alpha(), 1);
    }
}

TEST(Chatter, ARowKeepsItsTimeAtTheTopRightAndShrinksALongNameToEndBeforeIt)
{
    for (const char* device : {"phone", "tablet"}) {
        ChatterDriver driver(device);
        // Read after the driver is built, because the scale belongs to the device it simulates.
        const double d = ScreenUtils::dpiScale();
        for (const char* name : {"Mira", "ArvaniaSailingFederationOfTheNorthernLakesAndTheSouthernCoast"}) {
            SCOPED_TRACE(qPrintable(QString(device) + " " + name));
            driver.root->removeChildren();
            const auto row = driver.root->add<SocialChatterListItem>(
                TweetVO(QString("Wind and waves ").repeated(12), name, "5 minutes ago"));
            // In plain pixels, while the margins grow with the scale: at scale 2 the time would
            // end at 300 - 12 = 288 and the name start at 70.
            constexpr int kWidth = 300;
            row->resizeTo(kWidth);
            const QRectF time = driver.placeOf("5 minutes ago");
            EXPECT_DOUBLE_EQ(time.right(), kWidth - 6 * d);
            EXPECT_DOUBLE_EQ(time.top(), 7 * d);
            // Found by its full text, so a long name has to be made smaller and not cut off with
            // dots.
            const QRectF shownName = driver.placeOf(name);
            EXPECT_DOUBLE_EQ(shownName.topLeft().x(), 35 * d);
            EXPECT_DOUBLE_EQ(shownName.top(), 0);
            EXPECT_LT(shownName.right(), time.left());
        }
    }
}

TEST(Chatter, OnATabletTheColumnsFollowFromWhatThereIsToShow)
{
    struct Case {
        bool hasPosts, hasTweets, signedIn;
        bool hasPrompt, hasDivider;
    };
    ChatterDriver driver("tablet");
    // The prompt needs both no posts and nobody signed in. The divider needs tweets with something
    // to their left, be it posts or the prompt.
    for (const Case& given : {Case{true, true, false, false, true}, Case{true, false, false, false, false},
                              Case{false, true, false, true, true}, Case{false, true, true, false, false},
                              Case{false, false, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << given.hasPosts << given.hasTweets << given.signedIn);
        const Sprite& block =
            driver.showChatter(given.hasPosts ? kPosts : Collection<StatusVO>(),
                               given.hasTweets ? kTweets : Collection<TweetVO>(), given.signedIn);
        EXPECT_TRUE(driver.shows("Chatter"));
        EXPECT_FALSE(driver.shows("ViewAllChatterButton"));
        EXPECT_EQ(driver.shows("Login to Facebook to view activity."), given.hasPrompt);
        const DottedLine* divider = driver.find<DottedLine>();
        ASSERT_EQ(divider != nullptr, given.hasDivider);
        if (divider) {
            EXPECT_EQ(divider->position(), QPointF(359, 80));
            EXPECT_NEAR(divider->bottom(), block.bottom(), 1);
        }
        if (given.hasTweets) {
            // The tweets start 30 px to the right of the divider, or at the left edge when they
            // stand alone.
            EXPECT_EQ(driver.placeOf("TwitterTypeLogo").topLeft(), QPointF(divider ? 389 : 0, 80));
        }
    }
    // Relies on the last row of the table, which leaves a block with the prompt on the stage.
    driver.press(driver.placeOf("Login").center());
    EXPECT_THAT(driver.heard, ElementsAre("FACEBOOK_AUTH"));

    // Signed in with nothing to show, the block takes up no room at all.
    EXPECT_EQ(driver.showChatter({}, {}, true).height(), 0);
}

TEST(Chatter, OnAPhoneViewAllUnfoldsOneListAndPushesTheOtherDown)
{
    ChatterDriver driver("phone");
    driver.showChatter({}, kTweets, false);
    driver.saveScreenshot("chatter-prompt");
    // On a phone the tweets go below the prompt, not beside it.
    EXPECT_GT(driver.placeOf("TwitterTypeLogo").top(), driver.placeOf("Login").bottom());

    const Sprite& block = driver.showChatter(kPosts, kTweets, true);
    driver.saveScreenshot("chatter-phone");
    double announcedHeight = 0;
    driver.listen(*driver.root, ChatterEvent::EXPANDED, [&] { announcedHeight = block.height(); });
    // Folded, each list shows one row.
    ASSERT_EQ(driver.rows().size(), 2);

    driver.tap("ViewAllChatterButton");
    const auto lists = driver.findAll<SocialChatterListComponent>();
    // Three posts and one tweet. Had the tweets unfolded instead, there would be 1 + 2 = 3 rows.
    EXPECT_EQ(driver.rows().size(), 4);
    // The search returns the lower list first, so front is the one being pushed down.
    EXPECT_EQ(lists.front()->y(), lists.back()->bottom() + dp(20));
    // The height was noted while the event was being handled, so the block must have finished its
    // new layout before announcing it.
    EXPECT_EQ(announcedHeight, block.height());
    EXPECT_THAT(driver.heard, IsEmpty());

    // This post was folded away before, so the tap also shows that unfolded rows respond.
    driver.tap("Tomas");
    EXPECT_THAT(driver.heard, ElementsAre("COMMENT p2"));
}

TEST(Chatter, OnAPhoneAPressOffTheRowsPutsTheTweetsBelowTheWallPostsAgain)
{
    enum class Pressed { TweetsLogo, TweetsViewAll, PostsViewAll, PostRow };
    ChatterDriver driver("phone");
    for (const Pressed pressed :
         {Pressed::TweetsLogo, Pressed::TweetsViewAll, Pressed::PostsViewAll, Pressed::PostRow}) {
        SCOPED_TRACE(static_cast<int>(pressed));
        driver.showChatter(kPosts, kTweets, true);
        SocialChatterListComponent* posts = nullptr;
        SocialChatterListComponent* tweets = nullptr;
        // Told apart by the kind of their first item, not by their order, so neither list may be
        // empty.
        for (auto* list : driver.findAll<SocialChatterListComponent>()) {
            (std::holds_alternative<StatusVO>(*list->data().getItemAt(0)) ? posts : tweets) = list;
        }
        ASSERT_TRUE(posts && tweets);
        // Both lists have a button of this name, so the right one is known by its grandparent.
        const auto viewAllOf = [&driver](const SocialChatterListComponent* list) {
            for (auto* button : driver.findAll<Artwork>()) {
                if (button->name() == "ViewAllChatterButton" && button->parent()->parent() == list) {
                    return Driver::inView(*button).center();
                }
            }
            // A fatal assertion cannot be used in a lambda that returns a value, so the failure is
            // recorded and a dummy point returned.
            ADD_FAILURE() << "no view-all button";
            return QPointF();
        };
        // Taken before the press, as the place the tweets must keep when a post's row is pressed.
        const double laidOut = tweets->y();

        switch (pressed) {
        case Pressed::TweetsLogo:
            driver.press(Driver::inView(tweets->logoHolder()).center());
            break;
        case Pressed::TweetsViewAll:
            driver.press(viewAllOf(tweets));
            break;
        case Pressed::PostsViewAll:
            driver.press(viewAllOf(posts));
            break;
        case Pressed::PostRow:
            driver.press(driver.placeOf("12 minutes ago").center());
            break;
        }
        // Unfolding the posts pushes the tweets below their new bottom edge. A press on the
        // tweets' logo or button places them by the posts' rows and logo instead: a top of 80,
        // rows of 100, a logo of 30 and a gap of 40 would give 250.
        const double expected =
            pressed == Pressed::PostRow ? laidOut
            : pressed == Pressed::PostsViewAll
                ? posts->bottom() + dp(20)
                : posts->y() + posts->rowsHeight() + posts->logoHolder().height() + dp(20);
        EXPECT_EQ(tweets->y(), expected);
        // Each button unfolds its own list, and pressing the logo or a row unfolds neither.
        EXPECT_EQ(posts->viewingAll(), pressed == Pressed::PostsViewAll);
        EXPECT_EQ(tweets->viewingAll(), pressed == Pressed::TweetsViewAll);
        // Lifts the finger away from what was pressed, so the next round starts with none down.
        driver.release(QPointF(0, 0));
    }
}

TEST(Chatter, NewItemsGiveAListNewRowsOfTheirKind)
{
    ChatterDriver driver("tablet");
    const auto list = driver.root->add<SocialChatterListComponent>(kTweets);
    list->resizeTo(400);
    ASSERT_EQ(driver.rows().size(), 2);

    const auto posts = kPosts.items();
    // The list takes items that may be of either kind, so the posts are first converted one by one
    // through the iterator range.
    list->setData(Collection<SocialItem>({posts.begin(), posts.end()}));
    const auto rows = driver.rows();
    // The old rows must be gone: adding to them would give 2 + 3 = 5.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.back()->state(), ApplicationStates::FACEBOOK_DETAILS);
    EXPECT_EQ(rows.back()->postVO()->id, "p3");
    EXPECT_FALSE(rows.back()->tweetVO());
    // No resizeTo follows setData, so the new rows must be laid out with the width given earlier.
    EXPECT_GT(rows.back()->y(), rows.front()->bottom());
    EXPECT_EQ(rows.back()->width(), rows.front()->width());
}

TEST(LatestAthleteTweet, ShowsTheWholeTweetAboveItsButtons)
{
    for (const QString device : {"phone", "tablet"}) {
        ChatterDriver driver(device);
        // 30 x 14 + 12 = 432 characters, far more than a tweet holds, ending in a tag that would
        // be lost first if the text were cut.
        const QString text = QString("On to Solara! ").repeated(30) + "#TeamArvania";
        const QString name = "<i>Mira</i> " + QString("Featherstonehaugh ").repeated(6).trimmed();
        // Built as the athlete page builds it: empty, given its tweet, then its children.
        const auto block = std::make_shared<LatestAthleteTweetComponent>();
        block->setTweet(withId(TweetVO(text, name, "1 hour ago"), "t1"));
        block->createChildren();
        driver.root->addChild(block);
        block->setUseBackground(false);
        // Moves the block off the top, so positions within it, such as the logo's 0, differ from
        // the places in view that placeOf returns.
        block->setY(50);
        block->updateUI(ScreenUtils::applicationWidth());
        driver.saveScreenshot("latest-tweet-" + device);
        // Capturing lets the root hear the event on its way down to its target, whether or not it
        // bubbles back up.
        driver.listen(
            *driver.root, UserTwitterEvent::REPLY,
            [&](const UserTwitterEvent& event) { driver.heard << event.tweet.id; }, Phase::Capture);

        EXPECT_EQ(driver.find<AthleteTwitterAvatar>() != nullptr, device == "tablet");
        // The name whole and at its own size, however far it reaches; the logo by the time, its top at 0.
        const DisplayObject& shownName = *driver.find(name);
        EXPECT_EQ(shownName.plainText(), name);
        EXPECT_EQ(shownName.scaleX(), 1);
        // On a tablet the name starts further right, where the avatar is shown as well.
        EXPECT_EQ(shownName.x(), device == "tablet" ? 120 : 0);
        const DisplayObject& time = *driver.find("1 hour ago");
        const DisplayObject& logo = *driver.find("TwitterLogo");
        // Its x is the end of the time plus one logo width and dp(10).
        EXPECT_EQ(logo.position(), QPointF(time.x() + time.width() + logo.width() + dp(10), 0));
        // Looking the tweet up by its full text also requires that it was not shortened. The
        // tolerance absorbs rounding in the scaled coordinates.
        EXPECT_NEAR(driver.placeOf("ReplyButton").top(), driver.placeOf(text).bottom() + dp(10), 0.01);
        driver.tap("ReplyButton");
        EXPECT_THAT(driver.heard, ElementsAre("t1"));
    }
}

} // namespace
} // namespace korvessa
