/*
 * These GoogleTest cases put the landing page, its tiles, its tweet cards and the archive drawer
 * on simulated devices and compare places, sizes, texts and events with worked-out numbers. A
 * ChromeDriver supplies the stage, showDay or addCard builds what is shown, and the test then
 * taps, drags or waits before it looks again. Screen measures come from the static ScreenUtils, so
 * each test that loops over devices opens a SingletonScope before every new driver. Expected
 * places are in stage pixels unless a table says dp, and dp become pixels through
 * ScreenUtils::dpiScale(). How long a test waits matters, because tiles turn into pictures and
 * slides run to their end over time.
 */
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
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

// 45 characters taken eight times make 360, far more than a caption or card has room for. The text
// ends in a space, so comparisons of the whole text go through simplified().
const QString kLongText = QString("Wonderful swimming from the whole team today ").repeated(8);
constexpr double kTileShadowRoom = 5; ///< dp that a drawn tile keeps on every side of its art

// Says which parts a day has. The one text serves as article title, video title, tweet text and
// tweet author alike, so a long text strains all of them at once.
struct Day {
    bool hasAthleteTweet = true;
    bool hasHashtagTweet = true;
    bool hasVideo = true;
    QString text = "Short";
};

/// Lays out a day with five articles and photos, none of whose pictures load; with `settle`, once their
/// loads have failed and the tiles have been drawn.
std::shared_ptr<LandingPageContentContainer> showDay(ChromeDriver& driver, const Day& day, bool settle = true)
{
    // A missing card is an empty list, not a missing item, so the item positions in the remote
    // data stay the same for every day.
    const auto tweets = [&day](bool isThere) {
        return QList<TweetVO>(isThere ? 1 : 0, TweetVO(day.text, day.text, "59 minutes ago"));
    };
    // The items go by position. The empty std::any holds the second place, so that the athlete
    // tweets stay third and the hashtag tweets fourth.
    const PageDataPtr remote =
        PageData::of(QList<Article>(5, Article(QJsonObject{{"Title", day.text}})), std::any(),
                     tweets(day.hasAthleteTweet), tweets(day.hasHashtagTweet));
    // The photos give one round tile of their own, so with the five articles a day has six
    // circles.
    remote->set(PageKeys::IMAGES, {GalleryMedia()});
    // A day without a video leaves the key unset; it does not store an empty medium.
    if (day.hasVideo) {
        remote->set(PageKeys::VIDEO, GalleryMedia(QJsonObject{{"Title", day.text}}));
    }
    auto content = driver.root->add<LandingPageContentContainer>();
    content->setData(*PageData::of(QString("1"), QString("Judo"), QString()));
    content->setRemoteData(*remote);
    content->setCanvasWidth(ScreenUtils::applicationWidth(), ScreenUtils::currentDeviceState());
    // Without the wait the captions are still text fields that a test can find and measure. After
    // it a tile has a single bitmap as its child.
    if (settle) {
        driver.wait(1s);
    }
    return content;
}

// Works for both kinds of card, as they share these two methods. The tweets are set before the
// component is created from them.
template <class Holder>
std::shared_ptr<Holder> addCard(Sprite& parent, const QList<TweetVO>& tweets)
{
    const auto card = parent.add<Holder>();
    card->setTweetData(tweets);
    card->createLandingPageTwitterComponent();
    return card;
}

/// The places of the round tiles, in the order of their slots.
QList<QPointF> circles(ChromeDriver& driver)
{
    QList<QPointF> places;
    for (const auto* circle : driver.findAll<LandingPageCircleFeatureComponent>()) {
        // findAll gives the tile of the last slot first, so each place goes to the front of the
        // list to restore the slot order.
        places.prepend(circle->position());
    }
    return places;
}

// On tablets, tiles beyond the table's slots stack in two columns at a quarter and three quarters
// of the width that a tile leaves. A drawn circle is 235 + 2 * 5 = 245 wide, so in landscape 1024
// - 245 = 779 gives 194.75 and 584.25. Rows are 245 apart, and the content ends 340 below the top
// of the last tile. The phone has one centred column: (720 - 490) / 2 = 115.
TEST(LandingLayout, FillsTheSlotsAndStacksWhatIsLeftOver)
{
    const struct {
        const char* device;
        bool landscape;
        bool hasVideo;
        // Six places in slot order. The portrait tablet without a video has four from the table
        // and two stacked; the tablet rows with a video have three of each.
        QList<QPointF> circles;
        double height;
    } cases[] = {
        {"tablet",
         true,
         true,
         {{0.32 * 1024, 546},
          {0.63 * 1024, 794},
          {0.35 * 1024, 951},
          {584.25, 1196},
          {194.75, 1441},
          {584.25, 1686}},
         2026},
        {"tablet",
         false,
         false,
         {{0.035 * 768, 285},
          {0.17 * 768, 546},
          {0.42 * 768, 757},
          {0.51 * 768, 1052},
          {130.75, 1297},
          {392.25, 1542}},
         1882},
        {"small-tablet",
         false,
         true,
         {{0.038 * 600, 757},
          {0.44 * 600, 963},
          {0.31 * 600, 1511},
          {88.75, 1756},
          {266.25, 2001},
          {88.75, 2246}},
         2586},
        {"phone-hd",
         false,
         true,
         {{46, 2440}, {161, 3100}, {115, 3630}, {115, 4160}, {115, 4690}, {115, 5220}},
         6000},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.device);
        // Declared before the driver, so it is destroyed after it: the driver's objects are gone
        // by the time the scope ends.
        const SingletonScope singletons;
        ChromeDriver driver(expected.device, expected.landscape);
        const auto content = showDay(driver, {.hasVideo = expected.hasVideo});
        EXPECT_EQ(circles(driver), expected.circles);
        EXPECT_EQ(content->bounds().bottom(), expected.height);
    }
}

// The phone's sport tile shows how size and place hang together. The art is 130 * 1.5 = 195, the
// room adds 7.5 on both sides, and the picture is 210 wide. Its x is then 0.95 * (480 - 210) =
// 256.5, and its y 254 * 1.5 = 381.
TEST(LandingTile, IsOnePictureOfItsArtAndShadowWithRoomForTheShadowOnEverySide)
{
    // The art is 130 (sport), 235 (circle) and 304 x 220 (video) dp; the layout places the picture's size.
    const struct {
        const char* device;
        const char* tile;
        QSizeF art; // dp
        QPointF place;
    } cases[] = {
        {"phone", "sport", {130, 130}, {256.5, 381}},
        {"phone-hd", "article", {235, 235}, {46, 2440}},
        {"ios-phone", "video", {304, 220}, {6, 1340}},
        {"tablet", "sport", {130, 130}, {0.77 * 768, 338}},
    };
    for (const auto& [device, kind, art, place] : cases) {
        SCOPED_TRACE(testing::Message() << device << " " << kind);
        const SingletonScope singletons;
        ChromeDriver driver(device);
        showDay(driver, {});
        // findAll starts with the last slot, so back() is the first article's tile, the one that
        // stands at 46, 2440 on phone-hd.
        const std::map<QString, const Sprite*> tiles{
            {"sport", driver.find<LandingPageSportFeatureComponent>()},
            {"article", driver.findAll<LandingPageCircleFeatureComponent>().back()},
            {"video", driver.find<LandingPageVideoFeatureComponent>()}};
        const Sprite& tile = *tiles.at(kind);
        // For the phone's sport tile the room is 7.5 and the picture 210 high, so the art ends at
        // 202.5. The pixel tested for shadow is in row 204, just below it.
        const double room = kTileShadowRoom * ScreenUtils::dpiScale();
        const QSizeF drawn = art * ScreenUtils::dpiScale() + QSizeF(2 * room, 2 * room);
        EXPECT_EQ(tile.position(), place);
        EXPECT_EQ(QSizeF(tile.width(), tile.height()), drawn);

        ASSERT_EQ(tile.numChildren(), 1);
        // The cast gives null for any child that is not a Bitmap, so the check after it also
        // proves that the tile was drawn into a picture.
        const auto* picture = dynamic_cast<const Bitmap*>(tile.children().at(0).get());
        ASSERT_NE(picture, nullptr);
        // The picture starts up and left of the tile's origin by the room, so the art itself
        // begins at the tile's position.
        EXPECT_EQ(picture->position(), QPointF(-room, -room));
        EXPECT_EQ(QSizeF(picture->image().size()), drawn);
        // The shadow shows in the room below the art, and reaches no corner.
        EXPECT_GT(picture->image()
                      .pixelColor(picture->image().width() / 2, qRound(drawn.height() - room + 1))
                      .alpha(),
                  0);
        EXPECT_EQ(picture->image().pixelColor(0, 0).alpha(), 0);
    }
}

// Both tiles get the same overlong text. The circle ends it with dots, while the video keeps the
// whole string and relies on the height of its text box to hide the rest.
TEST(LandingTile, OnlyTheCircleCutsItsCaptionAndTheVideoShowsItsTitleAsItIs)
{
    ChromeDriver driver("phone");
    const auto circle = driver.root->add<LandingPageCircleFeatureComponent>("", kLongText);
    const auto video = driver.root->add<LandingPageVideoFeatureComponent>("", kLongText, "");
    // Reads the last child, which is the caption as long as the tile has not been drawn into its
    // picture.
    const auto caption = [](const Sprite& tile) { return tile.children().back()->plainText(); };
    EXPECT_TRUE(caption(*circle).endsWith("...")) << caption(*circle).toStdString();
    EXPECT_EQ(caption(*video).simplified(), kLongText.simplified());
    // The title's box shows two lines, within the tile.
    EXPECT_LE(video->children().back()->bottom(), 220 * ScreenUtils::dpiScale());

    // By now the tiles are pictures, yet plainText() of the tile itself must still give the same
    // caption as before.
    driver.wait(1s);
    EXPECT_TRUE(circle->plainText().endsWith("..."));
    EXPECT_EQ(video->plainText().simplified(), kLongText.simplified());
}

// Compares extents, not colours: it counts the pixels that the live elements paint to the right of
// or below the copy, where a scroll would make them vanish.
TEST(LandingLayout, ThePictureShownDuringAScrollKeepsAllThatTheElementsShowOnTheScreen)
{
    // Only shadows reach beyond the elements' bounds.
    const std::pair<const char*, bool> screens[] = {
        {"phone", false}, {"small-tablet", false}, {"tablet", true}};
    for (const auto& [device, landscape] : screens) {
        for (const bool isFull : {true, false}) {
            SCOPED_TRACE(testing::Message() << device << ", landscape " << landscape << ", full " << isFull);
            const SingletonScope singletons;
            ChromeDriver driver(device, landscape);
            const auto content = showDay(driver, {.hasAthleteTweet = isFull, .hasVideo = isFull});
            // Taken before the swap, since child 0 is the copy's bitmap afterwards. The shared
            // pointer keeps the elements alive in the meantime.
            const DisplayObjectPtr elements = content->children().at(0);
            content->drawContentCopy();
            content->swapContent();
            const QImage copy = dynamic_cast<const Bitmap&>(*content->children().at(0)).image();
            // Extra rows drawn under the copy's height. Without them the live image would end
            // where the copy ends and could show no loss at the bottom.
            constexpr double kBelow = 50;
            const QImage live =
                drawToBitmap(*elements, QSizeF(ScreenUtils::applicationWidth(), copy.height() + kBelow));
            int lost = 0;
            for (int y = 0; y < live.height(); ++y) {
                for (int x = 0; x < live.width(); ++x) {
                    // Adds one for a pixel that lies outside the copy and is not fully
                    // transparent. Even a faint trace of shadow counts.
                    lost += (x >= copy.width() || y >= copy.height()) && qAlpha(live.pixel(x, y)) > 0;
                }
            }
            EXPECT_EQ(lost, 0);
        }
    }
}

TEST(LandingLayout, AMissingCardLeavesItsSlotEmpty)
{
    ChromeDriver driver("tablet", true);
    showDay(driver, {.hasAthleteTweet = false});
    EXPECT_EQ(driver.find<LandingPageTwitterComponent>(), nullptr);
    // 0.61 and 345 are the numbers that the athlete card has in the landscape row of the table
    // test further down. The hashtag card thus moves into the first card's slot, and its own is
    // the one left empty.
    EXPECT_EQ(driver.find<TwitterTeamComponentContainer>()->position(), QPointF(0.61 * 1024, 345));
    EXPECT_EQ(driver.find<LandingPageDonateBtnComponent>()->position(), QPointF(0.62 * 1024, 702));
}

/// The left and right edges of what `element` shows, on the stage.
std::pair<double, double> shownEdges(const DisplayObject& element)
{
    // Stage bounds take the element's scale into account, so a shrunk card is measured as it is
    // seen.
    return {element.stageBounds().left(), element.stageBounds().right()};
}

// The phone's share of -0.2 acts in two ways. On a canvas of 480, a card 460 wide gets x = -0.2 *
// 20 = -4 and loses a strip at the left. One 500 wide gets x = -0.2 * -20 = 4 and would end at
// 504, past the right edge. A card is therefore cut off at the right exactly when it is wider than
// the canvas.
TEST(LandingLayout, EveryElementButAClippedAthleteCardSitsAtTheTablesNumbers)
{
    // On phones x is that share of the width that the element leaves, on tablets of the whole width.
    const struct {
        const char* device;
        bool landscape;
        bool hasAthleteTweet;
        const char* element;
        double x;
        double y; // dp
    } atTheirPlaces[] = {
        {"tablet", true, true, "sport", 0.83, 255},       {"tablet", false, true, "athlete", 0.52, 446},
        {"tablet-hd", true, true, "athlete", 0.61, 345},  {"phone", false, true, "sport", 0.95, 254},
        {"phone", false, false, "hashtag", -0.2, 360},    {"phone-hd", false, true, "athlete", -0.2, 360},
        {"phone-hd", false, false, "hashtag", -0.2, 360}, {"ios-phone", false, true, "donate", 0.95, 1440},
    };
    for (const auto& place : atTheirPlaces) {
        SCOPED_TRACE(testing::Message() << place.device << " " << place.element);
        const SingletonScope singletons;
        ChromeDriver driver(place.device, place.landscape);
        showDay(driver, {.hasAthleteTweet = place.hasAthleteTweet});
        // An entry is null where the day lacks that card, as with the athlete in the hashtag rows.
        // Only the element named by the row is dereferenced, so a row must name one that its day
        // shows.
        const std::map<QString, const DisplayObject*> elements{
            {"sport", driver.find<LandingPageSportFeatureComponent>()},
            {"athlete", driver.find<LandingPageTwitterComponent>()},
            {"hashtag", driver.find<TwitterTeamComponentContainer>()},
            {"donate", driver.find<LandingPageDonateBtnComponent>()}};
        const DisplayObject& element = *elements.at(place.element);
        const double canvas = ScreenUtils::applicationWidth();
        // The share is multiplied by what is left of the width on phones, so 0 means flush left
        // and 1 flush right whatever the element's size.
        const double x = ScreenUtils::isTablet() ? place.x * canvas : place.x * (canvas - element.width());
        EXPECT_EQ(element.position(), QPointF(x, place.y * ScreenUtils::dpiScale()));
        // A scale of 1 shows that the card was placed as it is and did not go through the
        // shrinking tested below.
        EXPECT_EQ(element.scaleX(), 1);
    }

    // Where its place would cut it off at the right, the athlete card is shrunk to the width less 4 dp on
    // each side.
    const struct {
        const char* device;
        std::pair<double, double> edges;
    } shrunk[] = {{"phone", {6, 474}}, {"ios-phone", {8, 632}}};
    // On the phone 4 dp are 4 * 1.5 = 6 pixels, so the edges are 6 and 480 - 6 = 474. On ios-phone
    // they are 4 * 2 = 8 and 640 - 8 = 632.
    for (const auto& [device, edges] : shrunk) {
        SCOPED_TRACE(device);
        const SingletonScope singletons;
        ChromeDriver driver(device);
        showDay(driver, {});
        const auto* card = driver.find<LandingPageTwitterComponent>();
        EXPECT_LT(card->scaleX(), 1);
        const auto [left, right] = shownEdges(*card);
        // The edges come out of a scaling, so they are compared with a tolerance and not for
        // equality.
        EXPECT_NEAR(left, edges.first, 1e-9);
        EXPECT_NEAR(right, edges.second, 1e-9);
        // Shrinking leaves the card's top where the table puts it.
        EXPECT_EQ(card->y(), 360 * ScreenUtils::dpiScale());
    }
}

TEST(LandingLayout, ALongDenseTabletIsSmallAndEveryStateHasALayout)
{
    using enum LandingPageCoordsVO::LayoutKey;
    const QSize screen(800, 1280);
    // layoutKey takes only a device state; the screen's size and density reach it through
    // ScreenUtils. No driver sets those up here, so the test does it with a stage of its own.
    ScreenUtils::setScaleMatrix(*std::make_shared<Stage>(Device{screen, 240}, screen));
    EXPECT_EQ(LandingPageCoordsVO::layoutKey(DeviceState::PortraitTablet), PortraitTabletSmall);
    EXPECT_EQ(LandingPageCoordsVO::layoutKey(DeviceState::LandscapeTablet), LandscapeTablet);
    // There is no layout of its own for a phone on its side; it shares the portrait one.
    EXPECT_EQ(LandingPageCoordsVO::layoutKey(DeviceState::LandscapePhone), PortraitPhone);

    const std::pair<LandingPageCoordsVO::LayoutKey, const char*> texts[] = {
        {LandscapeTablet, "landscapeTablet"},
        {PortraitTablet, "portraitTablet"},
        {PortraitTabletSmall, "portraitTabletSmall"},
        {PortraitPhone, "portraitPhone"}};
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(nameOf(key), text);
    }
}

// The scale sits on the title as a whole, so its children keep the same numbers on every device.
// The heading shows 296 * 1.25 = 370 wide on a tablet and 296 * 1.5 = 444 on the phone.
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
    // Climbs until the grandparent is the content, because the elements sit in a holder that is
    // the content's child. The part must lie inside such an element: from the content itself or
    // its holder the climb would pass the content and run off the top of the tree.
    return part->parent()->parent() == &content ? part : elementOf(part->parent(), content);
}

TEST(LandingLayout, OnEveryScreenNoTextIsCutOffOrHiddenByATile)
{
    const std::pair<const char*, bool> screens[] = {
        {"phone", false},        {"phone-hd", false},    {"ios-phone", false},
        {"small-tablet", false}, {"small-tablet", true}, {"tablet", false},
        {"tablet", true},        {"tablet-hd", false},   {"tablet-hd", true}};
    // Each screen is tried with a full day and with one that lacks the athlete card and the video,
    // as the elements then fall into other slots.
    for (const auto& [device, landscape] : screens) {
        for (const bool isFull : {true, false}) {
            SCOPED_TRACE(testing::Message() << device << ", landscape " << landscape << ", full " << isFull);
            const SingletonScope singletons;
            ChromeDriver driver(device, landscape);
            // The tiles' captions are looked at before the tiles are drawn into their pictures.
            const auto content =
                showDay(driver, {.hasAthleteTweet = isFull, .hasVideo = isFull, .text = kLongText}, false);
            // Without the athlete card, a phone's hashtag card takes its place, and is cut off at the left.
            // Only the room that a tile keeps for its shadow may pass an edge.
            const QRectF shown = content->children().at(0)->stageBounds();
            if (isFull || ScreenUtils::isTablet()) {
                EXPECT_GE(shown.left(), -kTileShadowRoom * ScreenUtils::dpiScale());
                EXPECT_LE(shown.right(), driver.stage().stageWidth());
            }

            // The fields are checked even where the card check above is skipped: a phone's hashtag
            // card may lose its left edge, but none of its text.
            for (const TextField* field : driver.findAll<TextField>()) {
                const QRectF area = field->stageBounds();
                EXPECT_GE(area.left(), 0) << field->plainText().toStdString();
                EXPECT_LE(area.right(), driver.stage().stageWidth()) << field->plainText().toStdString();
                for (const QPointF corner :
                     {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
                    // A corner passes when the hit is the content itself or something in the
                    // field's own element. Any other element there would lie over the text.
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
    const auto tile = driver.root->add<LandingPageCircleFeatureComponent>("", kLongText);
    tile->setGuid("7");
    int requests = 0;
    driver.listen(*driver.root, NavigationEvent::REQUEST_PAGE, [&requests] { ++requests; });
    const QPointF start(100, 100);
    // Has the same y as start, so going there from the tile is purely sideways and does not by
    // itself give the press up.
    const QPointF offTile(400, 100);
    // Clears the count, presses, moves along the path and releases at its last point. The path
    // must hold at least one point, since the release reads the last one.
    const auto stroke = [&](QPointF from, std::initializer_list<QPointF> path) {
        requests = 0;
        driver.press(from);
        for (const QPointF point : path) {
            driver.move(point);
        }
        driver.release(std::data(path)[path.size() - 1]);
    };

    // A move of 5 up or down still acts and one of 6 does not, even when the pointer comes back to
    // where it began. Sideways moves do not matter, nor does leaving the tile and returning. The
    // row that releases off the tile comes last, because it leaves the tile dimmed at 0.5 for the
    // strokes after the loop.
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
    // 90 sideways and 5 down stays within the limit, so the tile is still dimmed. The next stroke
    // goes 6 down and ends that.
    EXPECT_EQ(tile->alpha(), 0.5);
    stroke(offTile, {offTile + QPointF(0, 6)});
    EXPECT_EQ(tile->alpha(), 1);
    stroke(start, {offTile});
    // The stroke before leaves a press standing. This one must give a single request, not one for
    // each press.
    stroke(start, {start});
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(tile->alpha(), 1);

    EXPECT_EQ(driver.find<TextField>()->numLines(), 2);
    EXPECT_TRUE(driver.find<TextField>()->plainText().endsWith("..."));
}

// Follows a tap from the tile to the request heard at the root, and checks the state, the
// transition and the first item of the data.
TEST(LandingTile, EachAsksForItsStateWithItsDataOrElseItsGuid)
{
    ChromeDriver driver;
    const auto sport = std::make_shared<LandingPageSportFeatureComponent>();
    EXPECT_TRUE(sport->bounds().isEmpty()) << "blank until it has its sport";
    sport->setGuid("12");
    EXPECT_FALSE(sport->bounds().isEmpty());

    const auto article = std::make_shared<LandingPageCircleFeatureComponent>("", "Gold");
    article->setGuid("7");
    const auto gallery = std::make_shared<LandingPageCircleFeatureComponent>("", "PHOTO GALLERY");
    gallery->setType(ApplicationStates::PHOTO_GALLERY);
    // The gallery is given a guid and then data. Its request must carry the list of two, which
    // shows that data goes before the guid.
    gallery->setGuid("ignored");
    gallery->setData(QList<GalleryMedia>(2));

    const struct {
        std::shared_ptr<LandingTile> tile;
        ApplicationStates state;
        // Reads item 0 as the type that the tile should send: a string for a guid, a list for the
        // gallery.
        std::function<bool(const PageData&)> carries;
    } cases[] = {
        {sport, ApplicationStates::SPORTS_DETAILS,
         [](const PageData& data) { return data.item<QString>(0) == "12"; }},
        {article, ApplicationStates::ARTICLE_DETAILS,
         [](const PageData& data) { return data.item<QString>(0) == "7"; }},
        {gallery, ApplicationStates::PHOTO_GALLERY,
         [](const PageData& data) { return data.item<QList<GalleryMedia>>(0).size() == 2; }},
    };
    std::vector<PageRequest> requests;
    driver.listen(*driver.root, NavigationEvent::REQUEST_PAGE,
                  [&requests](const PageRequest& request) { requests.push_back(request); });
    for (const auto& [tile, state, carries] : cases) {
        SCOPED_TRACE(nameOf(state).toStdString());
        requests.clear();
        driver.root->addChild(tile);
        driver.tap(*tile);
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].state, state);
        EXPECT_EQ(requests[0].transition, NavigationTransitionTypes::REPLACE);
        EXPECT_TRUE(carries(*requests[0].data));
        // Takes the tile away so that the next one can be tapped alone. It also brings the article
        // into the state that the last part needs: it has been on the stage and left it.
        driver.root->removeChild(*tile);
    }

    // Having left the stage, a tile takes no press until it is armed again.
    requests.clear();
    driver.root->addChild(article);
    driver.tap(*article);
    EXPECT_TRUE(requests.empty());
    // Arming twice must not add a second request, so the one tap that follows has to give exactly
    // one.
    article->addListeners();
    article->addListeners();
    driver.tap(*article);
    EXPECT_EQ(requests.size(), 1);
}

// 84 is the text's x at rest. One step back from the first of three tweets leads to the third, and
// two steps on from there lead through the first to the second.
TEST(LandingTweetCard, TheArrowsGoRoundAndSlideTheTextsTheirWay)
{
    ChromeDriver driver;
    addCard<LandingPageTwitterComponent>(*driver.root, QList<TweetVO>{{"one", "", ""}, {"two", "", ""}, [] {
                                                                          TweetVO third("three", "", "");
                                                                          third.id = "3";
                                                                          return third;
                                                                      }()});
    driver.wait(1s);
    // The reference stays good for the whole test, as one and the same field slides out, takes the
    // new text and slides in again.
    const TweetTextField& text = *driver.find<TweetTextField>();
    EXPECT_EQ(text.plainText(), "one");

    driver.tap(*driver.find<PrevTweetButton>());
    driver.wait(150ms);
    // After the previous arrow the old text leaves to the right. 100 ms later the field is left of
    // 84, on its way in from the other side.
    EXPECT_GT(text.stageBounds().x(), 84);
    driver.wait(100ms);
    EXPECT_LT(text.stageBounds().x(), 84);
    driver.wait(1s);
    EXPECT_EQ(text.plainText(), "three");
    EXPECT_EQ(text.stageBounds().x(), 84);
    EXPECT_EQ(driver.find<LandingPageTwitterComponent>()->tweetIndex(), 2);

    QString favourite;
    // Listens at the root in the capture phase, so it hears the event on its way down to its
    // target.
    driver.listen(
        *driver.root, UserTwitterEvent::FAVORITE,
        [&favourite](const UserTwitterEvent& event) { favourite = event.tweet.id; }, Phase::Capture);
    driver.tap("FavoriteButton");
    // Only the third tweet was given an id, so this proves that the event carries the tweet now
    // shown and not the first.
    EXPECT_EQ(favourite, "3");

    driver.tap(*driver.find<NextTweetButton>());
    driver.wait(100ms);
    EXPECT_LT(text.stageBounds().x(), 84);
    // Tapped while the first slide is still running. Both taps must count: index 2 goes to 0 and
    // then to 1, which is "two".
    driver.tap(*driver.find<NextTweetButton>());
    driver.wait(1s);
    EXPECT_EQ(text.plainText(), "two");
}

// The tags are part of the expected plain text, so they must appear as typed characters and not as
// bold or italic type.
TEST(LandingTweetCard, CutsWhatStrangersWroteAndShowsItAsText)
{
    ChromeDriver driver;
    const QList<TweetVO> tweets{{"<b>Go</b> " + kLongText, "<i>Fan</i> of the team", ""}, {"second", "", ""}};
    addCard<LandingPageTwitterComponent>(*driver.root, tweets);
    addCard<TwitterTeamComponentContainer>(*driver.root, {tweets.first()})->setY(300);
    driver.wait(1s);

    QList<int> lines;
    for (const TweetTextField* text : driver.findAll<TweetTextField>()) {
        lines << text->numLines();
        EXPECT_TRUE(text->plainText().startsWith("<b>Go</b> ") && text->plainText().endsWith("..."));
    }
    // The two cards cut the same tweet at different heights, one after six lines and the other
    // after five.
    EXPECT_THAT(lines, ElementsAre(6, 5));
    // The author's name is found once although both cards show it, because the hashtag card draws
    // the name into its picture and has no field for it.
    EXPECT_EQ(driver.texts().count("<i>Fan</i> of t..."), 1);
}

// Whether the list starts with a repeated tweet, has different ones or holds just one, the entry
// at index 0 is shown.
TEST(LandingTweetCard, TheHashtagCardShowsTheFirstResultOfItsListAsOnePictureAndALiveText)
{
    const struct {
        QStringList texts;
        QString shown;
    } cases[] = {
        {{"first", "first", "second", "second"}, "first"}, {{"first", "other"}, "first"}, {{"only"}, "only"}};
    for (const auto& [texts, shown] : cases) {
        SCOPED_TRACE(shown.toStdString());
        ChromeDriver driver;
        QList<TweetVO> tweets;
        for (const QString& text : texts) {
            tweets.append(TweetVO(text, "Fan " + text, "2 hours ago"));
        }
        const auto card = addCard<TwitterTeamComponentContainer>(*driver.root, tweets);
        EXPECT_EQ(card->twitterView().tweet().tweetText, shown);

        // The background, header, name and time are one picture beneath the buttons; only the text is live.
        const auto* picture = dynamic_cast<const Bitmap*>(card->twitterView().children().at(0).get());
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(picture->image().height(), dp(230));
        // The name is part of the picture, so no field holds it. That leaves the tweet's text as
        // the one field counted below.
        EXPECT_FALSE(driver.shows("Fan " + shown));
        const auto fields = driver.findAll<TextField>();
        ASSERT_EQ(fields.size(), 1);
        EXPECT_EQ(fields[0]->plainText(), shown);
    }
}

// Holds a drawer with thirty days on a stage 768 wide and notes the names of its open and closed
// events in the order they come.
class ArchiveDrawer : public testing::Test {
protected:
    ArchiveDrawer()
    {
        Collection<DayDateVO> days;
        // Counts down, so day 30 has index 0 and day 1, the one marked as today, has index 29.
        for (unsigned day = 30; day > 0; --day) {
            days.addItem({.id = day, .date = QString("Day %1.").arg(day), .today = day == 1});
        }
        // The last argument is the index of the day that the drawer opens on: 29 is day 1 here,
        // and 0 in a later test is day 30.
        drawer_->activateListData(days, 768, ArchiveScroller::kHeight, ArchiveScroller::kColumnWidth, 29);
        for (const auto type : {ArchiveMenueEvent::OPEN, ArchiveMenueEvent::CLOSED}) {
            // The type is captured by value, since the listener runs long after this loop variable
            // is gone.
            driver_.listen(*drawer_, type, [this, type] { heard_ << type.name.data(); });
        }
    }

    // Finds the tab by its label. A short wait leaves the drawer in the middle of its slide, which
    // several tests depend on.
    void tapTab(Duration thenWait)
    {
        driver_.tap("PREVIOUS FEATURES");
        driver_.wait(thenWait);
    }

    /// Opens or closes the drawer as its tab would, and waits for the slide to end.
    void archiveButtonMouseUp()
    {
        const ArchiveScroller::State before = drawer_->currentState();
        drawer_->archiveButtonMouseUp();
        // The state changes with the call itself, before the slide has run.
        EXPECT_NE(drawer_->currentState(), before);
        driver_.wait(1s);
    }

    ChromeDriver driver_;
    // Must stay below driver_, because members are initialised in the order of declaration and
    // this one is added to the driver's root.
    std::shared_ptr<ArchiveScroller> drawer_ =
        driver_.root->add<ArchiveScroller>(std::nullopt, 768, ArchiveScroller::kHeight);
    QStringList heard_;
};

// At 190 ms the drawer has not moved yet, and the second tap falls into that pause. It must change
// nothing: 310 ms later, 500 after the first tap, the drawer is fully open at 1024 - 236 = 788 and
// OPEN was heard once.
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

    // Drags the list 720 to the right, towards its start, which moves day 1 out of view. Its
    // marker must go with it.
    driver_.drag({20, 900}, {740, 900});
    EXPECT_FALSE(driver_.shows("DAY 1."));
    EXPECT_TRUE(driver_.findAll<ArchiveScrollerTodayMarker>().empty());

    // Closing has no such pause and is over within 300 ms. The next opening shows day 1 again, so
    // the drag is not remembered.
    tapTab(300ms);
    EXPECT_EQ(drawer_->y(), 1024);
    tapTab(500ms);
    EXPECT_TRUE(driver_.shows("DAY 1."));
    EXPECT_THAT(heard_, ElementsAre("OPEN", "CLOSED", "OPEN"));
}

// A second activateListData does not replace the days already held. The dates are shown in
// capitals, which is why the tests look for "DAY 1." and not for "Day 1.".
TEST_F(ArchiveDrawer, TheFirstDaysStayAndACellPlacesItsPartsUnrounded)
{
    Collection<DayDateVO> others;
    others.addItem({.id = 99, .date = "Other."});
    drawer_->activateListData(others, 768, ArchiveScroller::kHeight, ArchiveScroller::kColumnWidth, 29);
    archiveButtonMouseUp();
    EXPECT_FALSE(driver_.shows("OTHER."));
    EXPECT_TRUE(driver_.shows("DAY 1."));

    // Frame, picture, number, date and badge of the last day, whose picture failed to load.
    const DisplayObject* date = driver_.find("DAY 1.");
    ASSERT_NE(date, nullptr);
    const auto& parts = date->parent()->children();
    // Also keeps the loop below within the five rows of the table.
    ASSERT_EQ(parts.size(), 5);
    // The picture lies 2 inside the frame on every side: 9 + 2 = 11, 41.5 + 2 = 43.5, 122 - 4 =
    // 118 and 129 - 4 = 125. A width of -1 marks a text whose size is not checked. The halves must
    // survive, so a rounded position fails.
    const struct {
        const char* part;
        QRectF place;
    } cases[] = {
        {"frame", {9, 41.5, 122, 129}}, {"picture", {11, 43.5, 118, 125}}, {"number", {18, 50.5, -1, -1}},
        {"date", {11, 188.5, -1, -1}},  {"badge", {9, 17.5, 126, 35}},
    };
    for (std::size_t index = 0; index < parts.size(); ++index) {
        SCOPED_TRACE(cases[index].part);
        const DisplayObject& part = *parts[index];
        EXPECT_EQ(part.position(), cases[index].place.topLeft());
        if (cases[index].place.width() > 0) {
            EXPECT_EQ(QSizeF(part.width(), part.height()), cases[index].place.size());
        }
    }
}

// The first tap is cut short by a resize, which puts the drawer at its open place at once. The
// second is cut short by an activation, which puts it at the closed one.
TEST_F(ArchiveDrawer, AResizeOrAnActivationEndsTheSlideInSilence)
{
    tapTab(300ms);
    drawer_->resizeTo(768);
    EXPECT_EQ(drawer_->y(), 1024 - 236);
    EXPECT_TRUE(driver_.shows("DAY 1."));

    tapTab(100ms);
    drawer_->activateList(768, ArchiveScroller::kHeight, ArchiveScroller::kColumnWidth, 0);
    EXPECT_EQ(drawer_->y(), 1024);
    // Long enough for a slide that had not really ended to finish and report itself, so the empty
    // list afterwards means something.
    driver_.wait(1s);
    EXPECT_TRUE(heard_.isEmpty());

    tapTab(500ms);
    // The activation chose index 0, so the drawer now opens on day 30.
    EXPECT_TRUE(driver_.shows("DAY 30."));
    EXPECT_EQ(nameOf(drawer_->currentState()), "open");
    archiveButtonMouseUp();
    EXPECT_EQ(nameOf(drawer_->currentState()), "closed");
    EXPECT_THAT(heard_, ElementsAre("OPEN", "CLOSED"));
}

TEST(ArchiveBadge, IsDrawnAtItsWidthAndKeepsItForNone)
{
    ChromeDriver driver;
    ArchiveScrollerTodayMarker badge(118);
    EXPECT_EQ(badge.image().size(), QSize(118, 35));
    // Zero and negative widths are ignored and the last good image stays. The valid width that
    // follows is taken as usual.
    for (const int width : {0, -5}) {
        badge.resizeTo(width);
        EXPECT_EQ(badge.image().size(), QSize(118, 35));
    }
    badge.resizeTo(126);
    EXPECT_EQ(badge.image().size(), QSize(126, 35));
}

} // namespace
} // namespace korvessa
