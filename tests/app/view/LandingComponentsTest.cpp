#include "app/chrome/ChromeDriver.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/model/PageKeys.h"
#include "app/model/values/LandingPageCoordsVO.h"
#include "app/view/components/landing/ArchiveScroller.h"
#include "app/view/components/landing/LandingPageContentContainer.h"
#include "app/view/components/landing/LandingPageTitle.h"
#include "app/view/components/landing/LandingTiles.h"
#include "app/view/components/landing/LandingTweetCards.h"
#include "app/view/components/twitter/TweetTextField.h"
#include "content/vo/Article.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

const QString kLongText = QString("Wonderful swimming from the whole team today ").repeated(8);

struct Day {
    bool hasAthleteTweet = true;
    bool hasHashtagTweet = true;
    bool hasVideo = true;
    QString text = "Short";
};

/// Lays out a day with five articles and photos, none of whose pictures load.
std::shared_ptr<LandingPageContentContainer> showDay(ChromeDriver& driver, const Day& day)
{
    const auto tweets = [&day](bool isThere) {
        return QList<TweetVO>(isThere ? 1 : 0,
                              {.tweetText = day.text, .userText = day.text, .timeText = "59 minutes ago"});
    };
    const PageDataPtr remote = PageData::of(QList<Article>(5, {.title = day.text}), std::any(),
                                            tweets(day.hasAthleteTweet), tweets(day.hasHashtagTweet));
    remote->set(PageKeys::IMAGES, {GalleryMedia()});
    if (day.hasVideo) {
        remote->set(PageKeys::VIDEO, {.title = day.text});
    }
    auto content = driver.root->add<LandingPageContentContainer>();
    content->setData(*PageData::of(QString("1"), QString("Judo"), QString()));
    content->setRemoteData(*remote);
    content->setCanvasWidth(ScreenUtils::applicationWidth(), ScreenUtils::currentDeviceState());
    driver.wait(1s);
    return content;
}

/// The places of the round tiles, in the order of their slots.
QList<QPointF> circles(ChromeDriver& driver)
{
    QList<QPointF> places;
    for (const auto* circle : driver.findAll<LandingPageCircleFeatureComponent>()) {
        places.prepend(circle->position());
    }
    return places;
}

TEST(LandingLayout, FillsTheSlotsAndStacksWhatIsLeftOver)
{
    const struct {
        const char* device;
        bool landscape;
        bool hasVideo;
        QList<QPointF> circles;
        double height;
    } cases[] = {
        {"tablet",
         true,
         true,
         {{328, 546}, {645, 794}, {358, 951}, {592, 1186}, {197, 1421}, {592, 1656}},
         1991},
        {"tablet",
         false,
         false,
         {{27, 285}, {131, 546}, {323, 757}, {392, 1052}, {133, 1287}, {400, 1522}},
         1857},
        {"small-tablet",
         false,
         true,
         {{23, 757}, {264, 963}, {186, 1511}, {91, 1746}, {274, 1981}, {91, 2216}},
         2551},
        {"phone-hd",
         false,
         true,
         {{50, 2440}, {175, 3100}, {125, 3610}, {125, 4120}, {125, 4630}, {125, 5140}},
         5910},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.device);
        const SingletonScope singletons;
        ChromeDriver driver(expected.device, expected.landscape);
        const auto content = showDay(driver, {.hasVideo = expected.hasVideo});
        EXPECT_EQ(circles(driver), expected.circles);
        EXPECT_EQ(content->bounds().bottom(), expected.height);
    }
}

TEST(LandingLayout, AMissingCardLeavesItsSlotEmpty)
{
    ChromeDriver driver("tablet", true);
    showDay(driver, {.hasAthleteTweet = false});
    EXPECT_EQ(driver.find<LandingPageTwitterComponent>(), nullptr);
    EXPECT_EQ(driver.find<TwitterTeamComponentContainer>()->position(), QPointF(625, 345));
    EXPECT_EQ(driver.find<LandingPageDonateBtnComponent>()->position(), QPointF(635, 702));
}

TEST(LandingLayout, ALongDenseTabletIsSmallAndEveryStateHasALayout)
{
    using enum LandingPageCoordsVO::LayoutKey;
    const QSize screen(800, 1280);
    ScreenUtils::setScaleMatrix(*std::make_shared<Stage>(Device{screen, 240}, screen));
    EXPECT_EQ(LandingPageCoordsVO::layoutKey(DeviceState::PortraitTablet), PortraitTabletSmall);
    EXPECT_EQ(LandingPageCoordsVO::layoutKey(DeviceState::LandscapeTablet), LandscapeTablet);
    EXPECT_EQ(LandingPageCoordsVO::layoutKey(DeviceState::LandscapePhone), PortraitPhone);
}

TEST(LandingTitle, IsOneSizeOnEveryTabletAndFollowsThePhonesDensity)
{
    // The heading art is 296 x 90; the rule lies 4 in under it, the day line 7 below the rule.
    const struct {
        const char* device;
        double scale;
    } cases[] = {
        {"tablet", 1.25}, {"tablet-hd", 1.25}, {"small-tablet", 1.25}, {"phone", 1.5}, {"phone-hd", 2}};
    for (const auto& [device, scale] : cases) {
        SCOPED_TRACE(device);
        const SingletonScope singletons;
        ChromeDriver driver(device);
        const auto title = driver.root->add<LandingPageTitle>("36", "Modern Pentathlon");
        EXPECT_EQ(title->scaleX(), scale);
        EXPECT_EQ(title->children().at(0)->bounds().size(), QSizeF(296, 90));
        EXPECT_EQ(title->children().at(1)->position(), QPointF(4, 90));
        EXPECT_EQ(title->children().at(2)->position(), QPointF(0, 97));
    }
}

/// The title, tile or card that `part` belongs to.
const DisplayObject* elementOf(const DisplayObject* part, const Sprite& content)
{
    return part->parent()->parent() == &content ? part : elementOf(part->parent(), content);
}

TEST(LandingLayout, OnEveryScreenNothingSticksOutAndNoTileHidesAText)
{
    const std::pair<const char*, bool> screens[] = {
        {"phone", false},        {"phone-hd", false},    {"ios-phone", false},
        {"small-tablet", false}, {"small-tablet", true}, {"tablet", false},
        {"tablet", true},        {"tablet-hd", false},   {"tablet-hd", true}};
    for (const auto& [device, landscape] : screens) {
        for (const bool isFull : {true, false}) {
            SCOPED_TRACE(testing::Message() << device << ", landscape " << landscape << ", full " << isFull);
            const SingletonScope singletons;
            ChromeDriver driver(device, landscape);
            const auto content =
                showDay(driver, {.hasAthleteTweet = isFull, .hasVideo = isFull, .text = kLongText});
            EXPECT_EQ(content->bounds().left(), 0);
            EXPECT_EQ(content->bounds().right(), driver.stage().stageWidth());

            for (const TextField* field : driver.findAll<TextField>()) {
                const QRectF area = field->stageBounds();
                for (const QPointF corner :
                     {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
                    const DisplayObject* hit = content->hitTest(corner);
                    EXPECT_TRUE(hit == content.get() ||
                                elementOf(hit, *content) == elementOf(field, *content))
                        << field->plainText().toStdString();
                }
            }
        }
    }
}

TEST(LandingTile, OnlyAMoveUpOrDownGivesThePressUp)
{
    ChromeDriver driver;
    const auto tile = driver.root->add<LandingPageCircleFeatureComponent>(
        "", kLongText, ApplicationStates::ARTICLE_DETAILS, QString("7"));
    int requests = 0;
    driver.listen(*driver.root, NavigationEvent::REQUEST_PAGE, [&requests] { ++requests; });
    const QPointF start(100, 100);
    const QPointF offTile(400, 100);
    const auto stroke = [&](QPointF from, std::initializer_list<QPointF> path) {
        requests = 0;
        driver.press(from);
        for (const QPointF point : path) {
            driver.move(point);
        }
        driver.release(std::data(path)[path.size() - 1]);
    };

    const struct {
        std::initializer_list<QPointF> path;
        bool acts;
        double alpha;
    } cases[] = {
        {{start + QPointF(0, 5)}, true, 1},
        {{start + QPointF(0, 6), start}, false, 1},
        {{start + QPointF(60, 0)}, true, 1},
        {{offTile, start + QPointF(0, -5)}, true, 1},
        {{offTile}, false, 0.5},
    };
    for (const auto& [path, acts, alpha] : cases) {
        SCOPED_TRACE(path.size());
        stroke(start, path);
        EXPECT_EQ(requests, acts ? 1 : 0);
        EXPECT_EQ(tile->alpha(), alpha);
    }

    // Released elsewhere, the press stands until the pointer moves more than 5 up or down from where it
    // began, or the tile is released on again.
    stroke(offTile, {offTile + QPointF(90, 5)});
    EXPECT_EQ(tile->alpha(), 0.5);
    stroke(offTile, {offTile + QPointF(0, 6)});
    EXPECT_EQ(tile->alpha(), 1);
    stroke(start, {offTile});
    stroke(start, {start});
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(tile->alpha(), 1);

    EXPECT_EQ(driver.find<TextField>()->numLines(), 2);
    EXPECT_TRUE(driver.find<TextField>()->plainText().endsWith("..."));
}

TEST(LandingTweetCard, TheArrowsGoRoundAndSlideTheTextsTheirWay)
{
    ChromeDriver driver;
    driver.root->add<LandingPageTwitterComponent>(
        QList<TweetVO>{{.tweetText = "one"}, {.tweetText = "two"}, {.tweetText = "three", .id = "3"}});
    driver.wait(1s);
    const TweetTextField& text = *driver.find<TweetTextField>();
    EXPECT_EQ(text.plainText(), "one");

    driver.tap(*driver.find<PrevTweetButton>());
    driver.wait(150ms);
    EXPECT_GT(text.stageBounds().x(), 84);
    driver.wait(100ms);
    EXPECT_LT(text.stageBounds().x(), 84);
    driver.wait(1s);
    EXPECT_EQ(text.plainText(), "three");
    EXPECT_EQ(text.stageBounds().x(), 84);

    QString favourite;
    driver.listen(
        *driver.root, UserTwitterEvent::FAVORITE,
        [&favourite](const UserTwitterEvent& event) { favourite = event.tweet.id; }, Phase::Capture);
    driver.tap("FavoriteButton");
    EXPECT_EQ(favourite, "3");

    driver.tap(*driver.find<NextTweetButton>());
    driver.wait(100ms);
    EXPECT_LT(text.stageBounds().x(), 84);
    driver.tap(*driver.find<NextTweetButton>());
    driver.wait(1s);
    EXPECT_EQ(text.plainText(), "two");
}

TEST(LandingTweetCard, CutsWhatStrangersWroteAndShowsItAsText)
{
    ChromeDriver driver;
    const QList<TweetVO> tweets{{.tweetText = "<b>Go</b> " + kLongText, .userText = "<i>Fan</i> of the team"},
                                {.tweetText = "second"}};
    driver.root->add<LandingPageTwitterComponent>(tweets);
    driver.root->add<TwitterTeamComponentContainer>(tweets)->setY(300);
    driver.wait(1s);

    QList<int> lines;
    for (const TweetTextField* text : driver.findAll<TweetTextField>()) {
        lines << text->numLines();
        EXPECT_TRUE(text->plainText().startsWith("<b>Go</b> ") && text->plainText().endsWith("..."));
    }
    EXPECT_THAT(lines, ElementsAre(6, 5));
    EXPECT_EQ(driver.texts().count("<i>Fan</i> of t..."), 2);
}

class ArchiveDrawer : public testing::Test {
protected:
    ArchiveDrawer()
    {
        Collection<DayDateVO> days;
        for (unsigned day = 30; day > 0; --day) {
            days.addItem({.id = day, .date = QString("Day %1.").arg(day), .today = day == 1});
        }
        drawer_->activateListData(days, 29);
        for (const auto type : {ArchiveMenueEvent::OPEN, ArchiveMenueEvent::CLOSED}) {
            driver_.listen(*drawer_, type, [this, type] { heard_ << type.name.data(); });
        }
    }

    void tapTab(Duration thenWait)
    {
        driver_.tap("PREVIOUS FEATURES");
        driver_.wait(thenWait);
    }

    ChromeDriver driver_;
    std::shared_ptr<ArchiveScroller> drawer_ = driver_.root->add<ArchiveScroller>(768);
    QStringList heard_;
};

TEST_F(ArchiveDrawer, OpensAfterAPauseOnTheSelectedDayAndIgnoresItsTabWhileItSlides)
{
    tapTab(190ms);
    EXPECT_EQ(drawer_->y(), 1024);
    tapTab(310ms);
    EXPECT_EQ(drawer_->y(), 1024 - 236);
    EXPECT_THAT(heard_, ElementsAre("OPEN"));
    ASSERT_EQ(driver_.findAll<ArchiveScrollerTodayMarker>().size(), 1);
    // Over the thumbnail's 122-wide frame, from its left edge.
    const auto* badge = driver_.find<ArchiveScrollerTodayMarker>();
    EXPECT_EQ(badge->bounds().size(), QSizeF(126, 35));
    EXPECT_EQ(badge->x(), 9);

    driver_.drag({20, 900}, {740, 900});
    EXPECT_FALSE(driver_.shows("DAY 1."));
    EXPECT_TRUE(driver_.findAll<ArchiveScrollerTodayMarker>().empty());

    tapTab(300ms);
    EXPECT_EQ(drawer_->y(), 1024);
    tapTab(500ms);
    EXPECT_TRUE(driver_.shows("DAY 1."));
    EXPECT_THAT(heard_, ElementsAre("OPEN", "CLOSED", "OPEN"));
}

TEST_F(ArchiveDrawer, AResizeOrAnActivationEndsTheSlideInSilence)
{
    tapTab(300ms);
    drawer_->resizeTo(768);
    EXPECT_EQ(drawer_->y(), 1024 - 236);
    EXPECT_TRUE(driver_.shows("DAY 1."));

    tapTab(100ms);
    drawer_->activateList(0);
    EXPECT_EQ(drawer_->y(), 1024);
    driver_.wait(1s);
    EXPECT_TRUE(heard_.isEmpty());

    tapTab(500ms);
    EXPECT_TRUE(driver_.shows("DAY 30."));
}

} // namespace
} // namespace korvessa
