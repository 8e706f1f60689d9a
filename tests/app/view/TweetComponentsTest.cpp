/*
 * Drives the tweet buttons, the tweet text field and the avatars as a user or the network would,
 * and checks what shows and what is announced. The button and text tests put components on the
 * stage of a Driver, press at points or tap by name, and collect the raised events in a list. The
 * avatar tests publish pictures on the fixture's server, let loading settle and read single pixels
 * of a drawing made over black. In the pictures of picture(), green marks the part that should
 * show and red the part that should be cut off.
 */
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/twitter/Avatars.h"
#include "app/view/components/twitter/TweetTextField.h"
#include "app/view/components/twitter/TwitterButton.h"
#include "platform/display/Colour.h"
#include "platform/display/Drawing.h"
#include "platform/display/Stage.h"
#include "support/Driver.h"
#include "support/OnlineTest.h"

#include <QBuffer>
#include <QPainter>

namespace korvessa {
namespace {

using testing::ElementsAre;

TEST(TwitterButton, IsTintedWhilePressedAndAsksForTheShownTweetOnRelease)
{
    Driver driver;
    TweetVO shown;
    const auto card = driver.stage().add<Sprite>();
    raiseTweetActions(*card, shown);
    const auto retweet = card->add<TwitterRetweetButton>();
    // The buttons stand 100 apart so that the presses at (10, 10) concern the retweet button
    // alone.
    card->add<TwitterFavoriteButton>()->setX(100);
    card->add<TwitterReplyButton>()->setX(200);
    QStringList heard;
    for (const auto type : {UserTwitterEvent::RETWEET, UserTwitterEvent::FAVORITE, UserTwitterEvent::REPLY}) {
        card->listen(*card, type, [&heard, type](const UserTwitterEvent& event) {
            heard << type.name.data() + event.tweet.id;
        });
    }

    EXPECT_EQ(retweet->children(), std::vector<DisplayObjectPtr>{retweet->retweetButton});
    // colorTransform() is the tint held ready for a press, while tint() is the one that shows now.
    // Hence the first is set before any press and the second comes and goes with the pointer.
    EXPECT_EQ(retweet->colorTransform(), Tint{rgb(0x37CBFC)});
    driver.press({10, 10});
    EXPECT_EQ(retweet->tint(), Tint{rgb(0x37CBFC)});
    // Leaving the button with the pointer still down takes the tint off, and the release out there
    // must ask for nothing. A stray event would put a "RETWEET" without a plus sign at the head of
    // the list checked below.
    driver.move({10, 100});
    EXPECT_FALSE(retweet->tint());
    driver.release({10, 100});
    retweet->setColorTransform(Tint{Qt::red, 0.5});
    driver.press({10, 10});
    EXPECT_EQ(retweet->tint(), (Tint{Qt::red, 0.5}));
    driver.move({10, 100});
    driver.release({10, 100});

    for (const char* button : {"RetweetButton", "FavoriteButton", "ReplyButton"}) {
        // The id grows after the buttons were made, so the plus signs show that a button reads the
        // tweet at the tap: "+" for the first, "++" for the second, "+++" for the third.
        shown.id += '+';
        driver.tap(button);
    }
    EXPECT_THAT(heard, ElementsAre("RETWEET+", "FAVORITE++", "REPLY+++"));
    EXPECT_FALSE(retweet->tint());
}

TEST(TwitterButton, TheBaseButtonIsTintedAndItsEventTellsWhereItIs)
{
    Driver driver;
    const auto holder = driver.stage().add<Sprite>();
    const auto button = holder->add<TwitterButton>();
    // The filled area gives the press at (10, 10) something to land on.
    button->fillRect({0, 0, 40, 40}, Qt::black);
    QStringList heard;
    const auto note = [&heard](const TwitterButtonEvent& event) { heard << event.toString(); };
    // Listening on the parent in both phases lets one dispatch at the button be heard twice, first
    // on the way down and then on the way up.
    holder->listen(*holder, TwitterButtonEvent::NEXT_TWEET, note, Phase::Capture);
    holder->listen(*holder, TwitterButtonEvent::NEXT_TWEET, note);

    driver.press({10, 10});
    EXPECT_EQ(button->tint(), Tint{rgb(0x37CBFC)});
    driver.release({10, 10});
    EXPECT_FALSE(button->tint());
    EXPECT_THAT(heard, testing::IsEmpty());

    const TwitterButtonEvent raised(TwitterButtonEvent::NEXT_TWEET, Bubbles::Yes, Cancelable::Yes);
    EXPECT_EQ(raised.toString(),
              R"(TwitterButtonEvent "nextTweet": bubbles true, cancelable true, phase none)");
    // A copy is sent, and the listeners see the phase change from "none" to "capturing" and then
    // "bubbling".
    button->dispatch(TwitterButtonEvent(raised));
    EXPECT_THAT(
        heard,
        ElementsAre(R"(TwitterButtonEvent "nextTweet": bubbles true, cancelable true, phase capturing)",
                    R"(TwitterButtonEvent "nextTweet": bubbles true, cancelable true, phase bubbling)"));
    EXPECT_EQ(TwitterButtonEvent(TwitterButtonEvent::SHARE).toString(),
              R"(TwitterButtonEvent "share": bubbles false, cancelable false, phase none)");
}

TEST(TweetTextField, KeepsItsLinksAndReadsNoMarkupAfterTheCut)
{
    Driver driver;
    const auto field = driver.stage().add<TweetTextField>(230);
    QStringList opened;
    field->listen(*field, WebViewEvent::LOAD_WEB_VIEW,
                  [&opened](const WebViewEvent& event) { opened << event.path; });

    // Every length of the first line's tail puts the cut somewhere else. The cut shows the lines as they were
    // laid out, and the text that they show.
    const auto uncut = std::make_shared<TweetTextField>(230);
    for (int tail = 0; tail < 30; ++tail) {
        // The entities tell one decoding from two: "&amp;lt;" must come out as "&lt;" and not as
        // "<", and the literal "<b>" must stay text. The repeated links at the end make the text
        // long enough to be cut at three lines for every tail.
        const QString text = "http://a.example/?x=1&amp;y=2 <b>&lt;i&gt;&amp;lt; " + QString(tail, 'i') +
                             QString(" go http://b.example/long/path").repeated(4);
        field->setTweetText(text, 3);
        uncut->setTweetText(text);
        EXPECT_LE(field->numLines(), 3);
        const QString shown = field->plainText();
        EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
        // Without its three dots, the cut text must be a plain beginning of the uncut one, so the
        // cut may not split an entity or lose a character.
        EXPECT_TRUE(uncut->plainText().startsWith(shown.chopped(3))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith("http://a.example/?x=1&y=2 <b><i>&lt; ")) << shown.toStdString();
    }
    // The field has been refilled thirty times by now, yet one tap may open just one page, under
    // the decoded address.
    driver.tap(QPointF(20, 8));
    EXPECT_THAT(opened, ElementsAre("http://a.example/?x=1&y=2"));

    // A word of 200 letters offers no space to break at, so the cut has to fall inside it.
    field->setTweetText(QString(200, 'W'), 2);
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_TRUE(field->plainText().endsWith("W..."));
}

class Avatars : public OnlineTest {
protected:
    Avatars()
    {
        // The scale is shared beyond the fixture, so each test sets it afresh from a throwaway
        // stage.
        ScreenUtils::setScaleMatrix(*std::make_shared<Stage>(Device{{768, 1024}, 160}, QSize(768, 1024)));
    }

    /// The address of a red picture whose top left square is green.
    QString picture(int width, int height)
    {
        QImage image = makeBitmap(QSize(width, height), Qt::red);
        const int side = std::min(width, height);
        // The painter is a temporary that ends with this statement, so the painting is finished
        // before the image is saved. A 48 by 64 picture gets a green 48 by 48 square and a red
        // strip of 16 below it.
        QPainter(&image).fillRect(0, 0, side, side, Qt::green);
        QBuffer file;
        image.save(&file, "PNG");
        const QString path = QString("/%1x%2.png").arg(width).arg(height);
        server_.setFault(path, DemoFault::answer(file.data()));
        return server_.origin() + path;
    }

    QColor colourAt(const DisplayObject& avatar, int x, int y)
    {
        // Loading has to come to rest first, or the drawing could still show the state before the
        // picture.
        settle();
        return drawToBitmap(avatar, QSize(100, 100), Qt::black).pixelColor(x, y);
    }
};

TEST_F(Avatars, TheRoundOneShowsTheTopSquareOfTheLastPictureThatLoaded)
{
    const auto avatar = std::make_shared<TwitterAvatar>();
    avatar->setAvatar(server_.origin() + "/missing");
    EXPECT_EQ(colourAt(*avatar, 35, 35), Qt::black);

    avatar->setAvatar(picture(48, 64));
    EXPECT_EQ(colourAt(*avatar, 35, 64), Qt::green);
    EXPECT_EQ(colourAt(*avatar, 3, 3), Qt::black);

    avatar->setAvatar(picture(64, 48));
    // The backdrop is black and the picture green and red, so white can come only from the avatar
    // itself: the wide picture does not reach down to y 64.
    EXPECT_EQ(colourAt(*avatar, 35, 64), Qt::white);

    // A failed load leaves the previous picture in place.
    avatar->setAvatar(server_.origin() + "/missing");
    EXPECT_EQ(colourAt(*avatar, 35, 35), Qt::green);
}

TEST_F(Avatars, OnlyTheFramedOneDrawsItsPictureSmoothed)
{
    // Green on the left, red on the right: scaled up, only smoothing mixes the two in the middle.
    QImage halves = makeBitmap(QSize(2, 2), Qt::green);
    QPainter(&halves).fillRect(1, 0, 1, 2, Qt::red);
    QBuffer file;
    halves.save(&file, "PNG");
    server_.setFault("/halves.png", DemoFault::answer(file.data()));

    struct Case {
        std::shared_ptr<RoundAvatar> avatar;
        int middle;
        bool isSmoothed;
    };
    for (const auto& [avatar, middle, isSmoothed] :
         std::vector<Case>{{std::make_shared<TwitterAvatar>(), 35, false},
                           {std::make_shared<AthleteTwitterAvatar>(), 44, true}}) {
        SCOPED_TRACE(isSmoothed);
        avatar->setAvatar(server_.origin() + "/halves.png");
        bool isMixed = false;
        // The seam between the halves lies near the middle, so seven pixels around it are
        // searched, 32 to 38 for a middle of 35.
        for (int x = middle - 3; x <= middle + 3; ++x) {
            const QColor colour = colourAt(*avatar, x, middle);
            isMixed = isMixed || (colour != Qt::green && colour != Qt::red);
        }
        EXPECT_EQ(isMixed, isSmoothed);
    }
}

TEST_F(Avatars, TheSquareOneTakesTheSizeAskedForUntilAPictureShowsAndSaysWhenOneDoes)
{
    for (const bool resizedEarly : {true, false}) {
        SCOPED_TRACE(resizedEarly);
        const QString address = picture(100, 50);
        SquareAvatar avatar(address);
        int shown = 0;
        const Subscription heard = avatar.on(SquareAvatar::COMPLETE, [&] { ++shown; });
        if (resizedEarly) {
            avatar.resizeTo(36);
        }
        ASSERT_TRUE(waitUntil([&] { return shown == 1; }));
        // After the picture has shown, a new size is ignored: the second pass stays at 24 by 24,
        // while the first had its 36 set in time.
        avatar.resizeTo(36);
        settle();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(avatar.bounds(), resizedEarly ? QRectF(0, 0, 36, 36) : QRectF(0, 0, 24, 24));
        EXPECT_EQ(avatar.url(), address);
    }
}

TEST_F(Avatars, TheSquareOneIsCoveredByItsPicture)
{
    const auto avatar = std::make_shared<SquareAvatar>(picture(100, 50), 36, 36);
    ASSERT_TRUE(waitUntil([&] { return avatar->numChildren() > 0; }));
    // Covering 36 by 36 scales the 100 by 50 picture to 72 by 36, which leaves its green left half
    // in view. Squeezing it would put red at (32, 32), and fitting its width would leave the point
    // bare.
    EXPECT_EQ(colourAt(*avatar, 32, 32), Qt::green);
    EXPECT_EQ(avatar->bounds(), QRectF(0, 0, 36, 36));
}

} // namespace
} // namespace korvessa
