/*
 * Puts the bodies of the sport, athlete and article pages, the qualifiers carousel, the related
 * panel and the gallery page on a driven stage, and checks what they show, where it lies and what
 * they ask for. A test gives a view its data and a width, then taps, drags or waits, and compares
 * texts, bounds and the requests written down in `heard`. Where pictures matter, a demo server
 * supplies them: its faults hold an answer back or refuse it, and its log shows what was loaded
 * and how often. Most animations and loads need a wait before the outcome can be read, so the
 * order of tap, wait and check matters throughout.
 */
#include "app/chrome/ChromeDriver.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/model/ApplicationSettings.h"
#include "app/model/PageKeys.h"
#include "app/model/twitter/TweetVO.h"
#include "app/view/GalleryPageView.h"
#include "app/view/components/ForwardButton.h"
#include "app/view/components/chatter/SocialChatterListComponent.h"
#include "app/view/components/details/ArticleDetailsContainer.h"
#include "app/view/components/details/AthleteDetailsContainer.h"
#include "app/view/components/details/DetailsPageSubContentContainer.h"
#include "app/view/components/details/SportsDetailContainer.h"
#include "app/view/components/qualifiers/QualifierItem.h"
#include "app/view/components/qualifiers/QualifiersComponent.h"
#include "app/view/components/qualifiers/QualifiersHolder.h"
#include "app/view/components/twitter/LatestAthleteTweetComponent.h"
#include "content/vo/Athlete.h"
#include "content/vo/LightweightAthlete.h"
#include "demo/DemoServer.h"
#include "platform/events/Activity.h"
#include "platform/text/TextField.h"

// The logo files are a resource of their own, which a test may take away for a while.
static void removeTessaryLogos()
{
    // Qt's resource macros declare a function of their own and don't work inside a namespace, so
    // both helpers stand before `korvessa` opens.
    Q_CLEANUP_RESOURCE(tessaryLogos);
}

// Called in both rounds of the logo test, also in the one that removed nothing.
static void restoreTessaryLogos()
{
    Q_INIT_RESOURCE(tessaryLogos);
}

namespace korvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// `record` with the id that taps and commands address it by.
template <class Record>
Record withId(Record record, const QString& id)
{
    // The record is taken by value, so the caller's object keeps its id and the call can stand
    // inside a list, as in `{withId(StatusVO(), "page")}`.
    record.id = id;
    return record;
}
using testing::SizeIs;

// A driver that writes down, in the order of their coming, the requests which reach the root from
// the view shown.
class BodyDriver : public ChromeDriver {
public:
    explicit BodyDriver(const QString& device = "tablet", bool landscape = false)
        : ChromeDriver(device, landscape)
    {
        // A page request becomes the name of its state and the first item of its data, as in
        // "ATHLETE_DETAILS B". One without data would end in a blank, which the trimming takes
        // off: "EVENTS_SCHEDULE".
        listen(*root, NavigationEvent::REQUEST_PAGE, [this](const PageRequest& request) {
            heard << (nameOf(*request.state) + ' ' + (request.data ? request.data->item<QString>(0) : ""))
                         .trimmed();
        });
        // Noted as the bare address with no word before it, so a test compares the entry with the
        // address itself. This is the one listener here that asks for the capture phase.
        listen(
            *root, WebViewEvent::LOAD_WEB_VIEW, [this](const WebViewEvent& event) { heard << event.path; },
            Phase::Capture);
        // A cheer that carries no post is still noted, with the empty id of a fresh `StatusVO`.
        // Nothing is trimmed here, so the entry is "CHEER " with its blank, which the athlete test
        // counts on.
        listen(*root, UserFacebookEvent::CHEER, [this](const UserFacebookEvent& event) {
            heard << "CHEER " + event.post.value_or(StatusVO{}).id;
        });
        listen(*root, UserFacebookEvent::TESSARY, [this] { heard << "TESSARY"; });
    }

    /// Shows a new `View` in place of the one before.
    template <class View, class... Args>
    View& showOnly(Args&&... args)
    {
        // The view before leaves the root first, so searches by name or text find the new one
        // alone. A reference from an earlier call should not be used after this.
        root->removeChildren();
        return *root->add<View>(std::forward<Args>(args)...);
    }

    // Showing another view doesn't empty this. A test that shows several with one driver has to
    // look at the last entry or take the list out between them.
    QStringList heard;
    // Not owned. The tests declare their server before the driver, so it outlives the driver; it
    // stays null where no pictures are served.
    const DemoServer* server = nullptr;

private:
    // Counts the requests which the server is holding back at the moment, and none for a test that
    // has no server.
    int stalledActivities() const override { return server != nullptr ? server->stalledCount() : 0; }
};

/// What a sport's page data holds before its remote data has come.
const QList<QList<TweetVO>> noTweets;
const QList<QList<StatusVO>> noPosts;

/// Qualifiers with the names and ids A, B, C and so on.
Collection<QualifierVO> qualifiers(const QStringList& thumbs)
{
    Collection<QualifierVO> all;
    for (const QString& thumb : thumbs) {
        // The letter comes from the length before the item is added: the first is A at length 0,
        // and twelve thumbs end at L. Name and id are the same, so a tap on "D" has to lead to a
        // request that ends in D.
        const QChar letter('A' + all.getLength());
        all.addItem({.name = letter, .id = letter, .qualifierComponentThumb = thumb});
    }
    return all;
}

/// The carousel in short: "<FGHIJ>" is five names between both arrows.
QString carousel(BodyDriver& driver)
{
    // Texts of one character count as names and all longer ones fall out, so this works for
    // qualifiers named by single letters.
    QString names;
    for (const QString& text : driver.texts()) {
        names += text.size() == 1 ? text : QString();
    }
    return (driver.shows("left") ? "<" : "") + names + (driver.shows("right") ? ">" : "");
}

// At a width of 768 a page has five places and at 1024 seven, so twelve qualifiers make the pages
// A to E, F to J and K to L.
TEST(QualifiersCarousel, PagesByArrowsAndSwipesWithinTheList)
{
    BodyDriver driver("tablet", true);
    auto& component = driver.showOnly<QualifiersComponent>(qualifiers(QStringList(12, "null")), 0);
    component.resizeTo(768);
    // Reads the row after 600 ms, when the slide has come to rest; read earlier, it could hold
    // items of two pages.
    const auto afterSlide = [&] {
        driver.wait(600ms);
        return carousel(driver);
    };
    // Drags 120 to the side from the middle of the last item found. With -1 the finger goes left,
    // towards the next page; with +1 it goes right, which on the first page changes nothing.
    const auto swipe = [&](int direction) {
        const QPointF start = driver.findAll<QualifierItem>().back()->stageBounds().center();
        driver.drag(start, start + QPointF(direction * 120, 0), 60ms, 0ms);
    };
    EXPECT_EQ(carousel(driver), "ABCDE>");
    swipe(+1);
    EXPECT_EQ(afterSlide(), "ABCDE>");

    driver.tap("right");
    // This tap falls into the slide that the first one started and is dropped. If it counted, the
    // row would stand at "<KL".
    driver.tap("right");
    EXPECT_EQ(afterSlide(), "<FGHIJ>") << "the arrows rest during a slide";
    swipe(-1);
    EXPECT_EQ(afterSlide(), "<KL");
    // K and L are the last page, so another swipe onwards leaves them in place.
    swipe(-1);
    EXPECT_EQ(afterSlide(), "<KL");

    driver.tap("left");
    driver.wait(200ms);
    // The width changes 200 ms into the slide back from K to F. The row is built for the new width
    // at once, without a wait: seven places from F on reach L, so no right arrow is left.
    component.resizeTo(1024);
    EXPECT_EQ(carousel(driver), "<FGHIJKL");
    // Seven places back from F would lie before A, so the page starts at A and shows seven names,
    // not just the five that were missing.
    driver.tap("left");
    EXPECT_EQ(afterSlide(), "ABCDEFG>");
    // Neither the swipes, which begin on an item, nor the arrows may count as a tap on an athlete.
    EXPECT_THAT(driver.heard, IsEmpty());
}

// Pins the exact lower-case texts, so that a change to one of them is noticed here.
TEST(QualifiersCarousel, TheRowsAndDirectionsAreKnownByTheirTexts)
{
    using Holder = QualifiersHolder;
    EXPECT_EQ(nameOf(Holder::Row::Current), "current");
    EXPECT_EQ(nameOf(Holder::Row::Last), "last");
    EXPECT_EQ(nameOf(Holder::Direction::Left), "left");
    EXPECT_EQ(nameOf(Holder::Direction::Right), "right");
}

TEST(QualifiersCarousel, EveryPageLoadsItsThumbsAgainOneAtATimeAndShowsThoseItHasAtOnce)
{
    DemoServer server({.athletes = 10});
    BodyDriver driver;
    driver.server = &server;
    const auto portrait = [&](int number) {
        return QString("%1/pictures/portrait/%2/300x300.jpg").arg(server.origin()).arg(number);
    };
    // Counts what reached the server, by path. A picture shown without a request leaves the count
    // as it was, which tells a kept thumb from one loaded again.
    const auto asked = [&](int number) { return server.requests(QUrl(portrait(number)).path()).size(); };
    // The widths of all pictures in the order found. A loaded thumb is 114 wide, so the list shows
    // at which places the placeholder still stands.
    const auto thumbSides = [&] {
        QList<int> sides;
        for (const Bitmap* picture : driver.findAll<Bitmap>()) {
            sides << picture->image().width();
        }
        return sides;
    };
    // Holding the first thumb back shows that they load in a row: as long as it hangs, no other
    // may be asked for, so the log stays at one request even 100 ms later.
    server.setFault("/pictures/portrait/1/", DemoFault::stall());
    driver
        .showOnly<QualifiersComponent>(
            qualifiers({portrait(1), "null 1", portrait(3), portrait(4), portrait(5), portrait(6)}), 0)
        .resizeTo(768);
    ASSERT_TRUE(driver.waitFor([&] { return server.stalledCount() == 1; }));
    driver.wait(100ms);
    EXPECT_THAT(server.requests(), SizeIs(1));

    server.clearFaults();
    // The new fault must be set before the held answer is released, since the release lets the row
    // go on to the next thumbs. The third is then refused and keeps its placeholder, as does the
    // second, whose text is no address, and the fourth and fifth load all the same.
    server.setFault("/pictures/portrait/3/", DemoFault::status(404));
    server.releaseStalled();
    const QList<int> loaded{114, 150, 150, 114, 114}; // 150 is the placeholder
    EXPECT_TRUE(driver.waitFor([&] { return thumbSides() == loaded; }));
    ASSERT_TRUE(driver.waitFor([&] { return asked(5) == 1; }));
    // The sixth qualifier is on the second page, and its thumb is not asked for until that page is
    // shown.
    EXPECT_EQ(asked(6), 0U);

    driver.tap("right");
    ASSERT_TRUE(driver.waitFor([&] { return asked(6) == 1; }));
    // From here on the server answers no portrait, so whatever the first page shows on its return
    // was already at hand.
    server.setFault("/pictures/portrait/", DemoFault::stall());
    driver.tap("left");
    driver.wait(600ms);
    EXPECT_EQ(thumbSides(), loaded) << "at once, from the qualifiers";
    server.clearFaults();
    server.releaseStalled();
    // Showing the page again also starts its loads again, down to the fifth thumb. The sixth is
    // not on this page and stays at one request.
    EXPECT_TRUE(driver.waitFor([&] { return asked(5) == 2; })) << "and once more from the server";
    EXPECT_EQ(asked(6), 1U);

    driver.tap("D");
    driver.tap("E");
    EXPECT_THAT(driver.heard, ElementsAre("ATHLETE_DETAILS D", "ATHLETE_DETAILS E"));
}

// Laying out again at the same width must not lose the place or load anything twice; a new width
// on a tablet may fill the row differently.
TEST(QualifiersCarousel, AReLayKeepsAPhonesItemAndThumbsAndATabletsPlace)
{
    DemoServer server({.athletes = 3});
    BodyDriver phone("phone");
    phone.server = &server;
    QStringList thumbs;
    for (int number = 1; number <= 3; ++number) {
        thumbs << QString("%1/pictures/portrait/%2/300x300.jpg").arg(server.origin()).arg(number);
    }
    auto& onPhone = phone.showOnly<QualifiersComponent>(qualifiers(thumbs), 0);
    onPhone.resizeTo(480);
    phone.tap("right");
    phone.wait(600ms);
    // A phone shows one item at a time, so after one step two thumbs have been asked for, those of
    // A and B.
    ASSERT_TRUE(phone.waitFor([&] { return server.requests().size() == 2; }));
    // The first round lays out again at B, with neighbours on both sides. The second first steps
    // on to C, the last one, whose thumb makes the third request.
    for (const QString expected : {"<B>", "<C"}) {
        if (expected == "<C") {
            phone.tap("right");
            phone.wait(600ms);
            ASSERT_TRUE(phone.waitFor([&] { return server.requests().size() == 3; }));
        }
        onPhone.resizeTo(480);
        // Gives a repeated load the time to reach the server before the log is counted below.
        phone.wait(300ms);
        EXPECT_EQ(carousel(phone), expected) << "no arrow leads past the last item";
    }
    EXPECT_THAT(server.requests(), SizeIs(3)) << "no thumb is loaded again";

    // A tablet builds the page shown anew for its width, from the same first item.
    BodyDriver tablet("tablet", true);
    auto& onTablet = tablet.showOnly<QualifiersComponent>(qualifiers(QStringList(6, "null")), 0);
    onTablet.resizeTo(768);
    tablet.tap("right");
    tablet.wait(600ms);
    EXPECT_EQ(carousel(tablet), "<F");
    // Before this, five places a page leave F alone on the second. Now seven places stand against
    // six qualifiers, so the row is filled with A to F. The left arrow stays until it is tapped,
    // and the same six remain without it.
    onTablet.resizeTo(1024);
    EXPECT_EQ(carousel(tablet), "<ABCDEF") << "all of them, since they are fewer than a page";
    tablet.tap("left");
    tablet.wait(600ms);
    EXPECT_EQ(carousel(tablet), "ABCDEF");
}

// One name fits on a line and the other is far too long for it, so the item's height has to follow
// the text.
TEST(QualifiersCarousel, ANameTakesTheLinesItNeedsAndTheCarouselTheHeightOfItsItems)
{
    BodyDriver driver("tablet", true);
    for (const QString& name :
         {QString("Al"),
          QString("Annika-Marie Vestergaard of the Korvessa Range Rowing and Sculling Club")}) {
        SCOPED_TRACE(name.toStdString());
        Collection<QualifierVO> one;
        one.addItem({.name = name, .id = "a", .qualifierComponentThumb = "null"});
        auto& component = driver.showOnly<QualifiersComponent>(one, 0);
        component.resizeTo(1024);
        // The search gives a general display object, and the height is wanted from the text field
        // itself. If the name isn't found, the texts on the stage are printed instead.
        const auto* field = dynamic_cast<TextField*>(driver.find(name));
        ASSERT_NE(field, nullptr) << driver.texts().join(" | ").toStdString();
        const QRectF item = driver.find<QualifierItem>()->stageBounds();
        // The item is 122 higher than the field of its name, however many lines that has, and the
        // carousel ends where the item does.
        EXPECT_DOUBLE_EQ(item.height(), 122 + field->height());
        EXPECT_DOUBLE_EQ(component.stageBounds().bottom(), item.bottom());
    }
}

// Holds each control down and looks at it before the lift: it must keep its full opacity and send
// nothing. After the lift it must have acted exactly once.
TEST(DetailsBodies, ControlsActOnTheirClickOrReleaseAndShowNoPressedLook)
{
    const auto sport = [](BodyDriver& driver) {
        NGB ngb(QJsonObject{{"id", "s"}, {"title", "rowing"}});
        ngb.procedures = "http://rowing.example/rules";
        // No athlete is "Qualified", so the carousel offers the event schedule.
        driver
            .showOnly<SportsDetailContainer>(
                ngb, noTweets, noPosts,
                QList{LightweightAthlete(QJsonObject{{"AthleteStatus", "qualified"}})})
            .resizeTo(480);
    };
    const auto carouselOfTwelve = [](BodyDriver& driver) {
        driver.showOnly<QualifiersComponent>(qualifiers(QStringList(12, "null")), 0).resizeTo(768);
    };
    const auto athlete = [](BodyDriver& driver) {
        const Athlete record;
        auto& body = driver.showOnly<AthleteDetailsContainer>("Ida Voss");
        body.setAthlete(&record, nullptr, {withId(StatusVO(), "page")}, {});
        body.resizeTo(480);
    };
    const auto panel = [](BodyDriver& driver) {
        auto& related = driver.showOnly<DetailsPageSubContentContainer>(ApplicationStates::SPORTS_DETAILS);
        related.setData("Judo", "j", "http://judo.example/",
                        {Article(QJsonObject{{"ID", "1"}, {"Title", "Won"}})}, {}, {});
        related.setCanvas(768, 228);
    };
    // Each row names a device, a way to set up the view, the control by its text or name, and the
    // outcome.
    const struct {
        const char* device;
        std::function<void(BodyDriver&)> show;
        QString control;
        QString acts; ///< what the lift sends, or the carousel that it shows
    } cases[] = {
        {"phone", sport, "View Selection Procedures", "http://rowing.example/rules"},
        {"phone", sport, "View Event Schedule", "EVENTS_SCHEDULE"},
        {"tablet", carouselOfTwelve, "SportsDetailQualifiersViewAllButton", "ATHLETES_LISTING"},
        {"tablet", carouselOfTwelve, "B", "ATHLETE_DETAILS B"},
        {"tablet", carouselOfTwelve, "right", "<FGHIJ>"},
        {"phone", athlete, "TessaryLogo", "TESSARY"},
        {"phone", athlete, "CheerButton", "CHEER page"},
        {"tablet", panel, "Won", "ARTICLE_DETAILS 1"},
    };
    for (const auto& [device, show, control, acts] : cases) {
        SCOPED_TRACE(control.toStdString());
        BodyDriver driver(device);
        show(driver);
        driver.wait(300ms);
        // An arrow sends no request, so for "right" the row itself is added to the outcome. Before
        // the press that gives "ABCDE>", and afterwards "<FGHIJ>"; for the other controls the
        // outcome is empty at first.
        const auto outcome = [&] {
            return driver.heard.join(' ') + (control == "right" ? carousel(driver) : "");
        };
        const QString before = outcome();
        const DisplayObject* pressed = driver.find(control);
        ASSERT_NE(pressed, nullptr) << driver.texts().join(" | ").toStdString();
        // The checks run while the finger is still down, after 600 ms of holding.
        driver.hold(*pressed, 600ms, [&] {
            EXPECT_EQ(Driver::shownAlpha(*pressed), 1);
            EXPECT_EQ(outcome(), before) << "nothing happens before the lift";
        });
        // The arrow's slide has to end before the row is read.
        driver.wait(600ms);
        EXPECT_EQ(outcome(), acts);
    }
}

TEST(SportBody, ShowsOnlyWhatTheSportHas)
{
    BodyDriver driver("phone");
    // The title loses its blank and gains a capital, and the description loses its tags and has
    // its entity decoded. With no procedures, athletes or remote data, these two texts are all
    // that the body shows.
    const NGB sport(
        QJsonObject{{"id", "s"}, {"title", " rowing"}, {"description", "Oars &amp; <b>water</b>"}});
    driver.showOnly<SportsDetailContainer>(sport, noTweets, noPosts).resizeTo(480);
    EXPECT_THAT(driver.texts(), ElementsAre("Rowing", "Oars & water"));

    auto& body = driver.showOnly<SportsDetailContainer>(
        sport, noTweets, noPosts, QList{LightweightAthlete(QJsonObject{{"AthleteStatus", "qualified"}})});
    // Five articles are more than the panel has places for: four tiles come in all.
    body.setRemoteData({}, {}, QList<Article>(5, Article(QJsonObject{{"Title", "News"}})));
    body.resizeTo(480);
    EXPECT_THAT(driver.findAll<DetailsPageSubContentComponent>(), SizeIs(3 + 1));
    // The one athlete's status is "qualified" in lower case, which doesn't count as "Qualified",
    // so the schedule is offered. The button named for the chatter asks for the athletes' listing.
    driver.tap("View Event Schedule");
    driver.tap("ViewAllChatterButton");
    EXPECT_THAT(driver.heard, ElementsAre("EVENTS_SCHEDULE", "ATHLETES_LISTING"));

    NGB withRules = sport;
    withRules.procedures = "http://rowing.example/rules";
    auto& relabelled = driver.showOnly<SportsDetailContainer>(withRules, noTweets, noPosts);
    // The new label replaces the body's own, and the button stands above the description.
    relabelled.setSearchButtonLabel("Read the Rules");
    relabelled.resizeTo(480);
    EXPECT_FALSE(driver.shows("View Selection Procedures"));
    EXPECT_GT(driver.placeOf("Oars & water").top(), driver.placeOf("Read the Rules").bottom());
    driver.tap("Read the Rules");
    // Compared with the last entry, since `heard` still holds the two requests of the body before.
    EXPECT_EQ(driver.heard.back(), withRules.procedures);
}

// A tap on the carousel sends a CANCEL that reaches the root, one for each tap. The exact status
// "Qualified" is needed here for the carousel to appear at all.
TEST(SportBody, ATouchOnTheCarouselIsKeptFromTheScrollerUntilTheBodyIsDestroyed)
{
    BodyDriver driver;
    auto& body = driver.showOnly<SportsDetailContainer>(
        NGB(QJsonObject{{"id", "s"}, {"title", "rowing"}}), noTweets, noPosts,
        QList{LightweightAthlete(QJsonObject{{"AthleteStatus", "Qualified"}})});
    body.resizeTo(768);
    int letGo = 0;
    const Subscription counting = driver.root->on(PointerEvent::CANCEL, [&] { ++letGo; });
    // The point is taken while the item stands, because the same place is tapped once more after
    // the body is destroyed.
    const QPointF onCarousel = driver.find<QualifierItem>()->stageBounds().center();
    driver.tap(onCarousel);
    EXPECT_EQ(letGo, 1);

    // Destroying doesn't take the body off the root, so its children can still be looked at: the
    // backdrop is the first of them and has let go of its image.
    body.destroy();
    driver.tap(onCarousel);
    EXPECT_EQ(letGo, 1);
    const auto* backdrop = dynamic_cast<const Bitmap*>(body.children().front().get());
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->image().isNull());
}

TEST(SportBody, CentresTheProceduresLabelOnTheButtonLeftOfItsArrow)
{
    struct Case {
        const char* device;
        QString label; ///< none keeps the body's own
    };
    const NGB sport(
        QJsonObject{{"id", "s"}, {"title", "rowing"}, {"procedures", "http://rowing.example/rules"}});
    // Takes the body's own label and shorter ones, on screens of different densities, since the
    // label's width and the scale both enter into the centring.
    for (const Case& each : {Case{"phone", {}}, Case{"phone", "Rules"}, Case{"tablet", {}},
                             Case{"tablet", "Read the Rules"}, Case{"tablet-hd", "Rules"}}) {
        SCOPED_TRACE(each.device + (' ' + each.label).toStdString());
        BodyDriver driver(each.device);
        auto& body = driver.showOnly<SportsDetailContainer>(sport, noTweets, noPosts);
        if (!each.label.isEmpty()) {
            body.setSearchButtonLabel(each.label);
        }
        body.resizeTo(driver.stage().stageWidth());

        // In the button's own units: 200 wide and 34 high, the label's middle 5 left of the button's,
        // since the arrow takes 10 of its width, and 2 below it, since the field has 4 more than its line.
        const double scale = ScreenUtils::dpiScale();
        const QRectF button = driver.find<ForwardButton>()->stageBounds();
        const QRectF label =
            driver.placeOf(each.label.isEmpty() ? QString("View Selection Procedures") : each.label);
        EXPECT_DOUBLE_EQ(button.width(), 200 * scale);
        // At a scale of 2, for example, the label's middle lies 190 right of the button's left
        // edge and 38 below its top.
        EXPECT_NEAR(label.center().x() - button.left(), (100 - 5) * scale, 0.01);
        EXPECT_NEAR(label.center().y() - button.top(), (17 + 2) * scale, 0.01);
    }
}

// Goes through the combinations of status, type, wall and sign-in which decide on the badge, the
// title of the wall and the cheer button.
TEST(AthleteBody, BadgeAndCheerRowFollowTheRecordAndTheWall)
{
    BodyDriver driver;
    const StatusVO page = withId(StatusVO(), "page");
    const StatusVO post = withId(StatusVO("Go!", "", ""), "post");
    struct Case {
        Athlete athlete;
        QList<StatusVO> wall;
        bool isSignedIn;
        QString badge;
        QString wallTitle;
        QStringList cheers;
    };
    const auto athlete = [](const char* status, const char* type = "") {
        return Athlete(QJsonObject{{"AthleteStatus", status}, {"AthleteType", type}});
    };
    // The badge needs the exact "Qualified", and the type picks which of the two it is. With two
    // entries on the wall the cheer goes to the last, not the first. An empty wall still offers a
    // cheer, without a post, to someone signed out; someone signed in whose wall holds the page
    // alone gets a notice and no button.
    const std::vector<Case> cases{
        {athlete("Qualified"), {post, page}, true, "QualifierBadge", "Fan Wall", {"CHEER page"}},
        {athlete("Qualified", "paraSOLARAN"),
         {page},
         false,
         "ParaQualifierBadge",
         "Cheer for Ida Voss",
         {"CHEER page"}},
        {athlete("qualified"), {}, false, "", "Cheer for Ida Voss", {"CHEER "}},
        {{}, {page}, true, "", "Ida Voss isn't available on Facebook.", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.wallTitle.toStdString());
        auto& body = driver.showOnly<AthleteDetailsContainer>("Ida Voss");
        body.setIsLoggedIntoFacebook(each.isSignedIn);
        body.setAthlete(&each.athlete, nullptr, each.wall, {});
        body.resizeTo(768);
        // Both names are looked up each time, so a wrong badge fails as well as a missing one. The
        // empty name in a case matches neither.
        for (const char* badge : {"QualifierBadge", "ParaQualifierBadge"}) {
            EXPECT_EQ(driver.shows(badge), each.badge == badge);
        }
        EXPECT_TRUE(driver.shows(each.wallTitle));
        EXPECT_TRUE(driver.shows("Are You Connected to Ida?"));
        EXPECT_FALSE(driver.shows("Birth Year:"));
        if (driver.shows("CheerButton")) {
            driver.tap("CheerButton");
        }
        // Takes the entries out as it compares them, so the next case starts with an empty list.
        // Where there is no cheer button, nothing may have been sent.
        EXPECT_EQ(std::exchange(driver.heard, {}), each.cheers);
    }

    // The logo comes later, from the event loop: each body is given the time to show it.
    for (const bool hasTessary : {true, false}) {
        SCOPED_TRACE(hasTessary ? "with the project" : "without it");
        // The flag belongs to the whole program, so it is put back before any check. That this can
        // happen ahead of `resizeTo` shows that the body has read it by the time `setAthlete`
        // returns.
        ApplicationSettings::hasTessary = hasTessary;
        auto& body = driver.showOnly<AthleteDetailsContainer>("Ida Voss");
        body.setAthlete(&cases[0].athlete, nullptr, {}, {});
        ApplicationSettings::hasTessary = true;
        body.resizeTo(768);
        driver.wait(300ms);
        EXPECT_EQ(driver.shows("TessaryLogo"), hasTessary);
        EXPECT_EQ(driver.shows("Are You Connected to Ida?"), hasTessary);
    }
}

// Runs once with the logo's resource in place and once without it. The rest of the body must come
// out the same in both rounds.
TEST(AthleteBody, ShowsTheLogoFromItsFileTheWholeBiographyAndLetsGoWhenDestroyed)
{
    BodyDriver driver("phone");
    const Athlete athlete(QJsonObject{{"Text", "<br/>Born under the Korvessa range."}});
    const TweetVO tweet = withId(TweetVO("Off to Havenport", "ida", ""), "t");
    const StatusVO page = withId(StatusVO(), "page");
    const StatusVO post = withId(StatusVO("Go, Ida!", "", ""), "post");
    for (const bool hasLogoFile : {true, false}) {
        SCOPED_TRACE(hasLogoFile ? "with the logo file" : "without it");
        if (!hasLogoFile) {
            removeTessaryLogos();
        }
        auto& body = driver.showOnly<AthleteDetailsContainer>("Ida Voss");
        body.setAthlete(&athlete, &tweet, {post, page}, {});
        body.resizeTo(480);
        driver.wait(300ms);
        // Not before the wait, or the logo that comes from the event loop would find its file
        // again; not after the checks, since a failed ASSERT leaves the test and the resource
        // would stay away for those that follow.
        restoreTessaryLogos();
        // The flag counts as 1 or 0, so two logos would fail as well as a wrong absence.
        EXPECT_EQ(std::ranges::count(driver.visibleObjects(), "TessaryLogo", &DisplayObject::name),
                  hasLogoFile);

        const auto* bio = dynamic_cast<TextField*>(driver.find("Born under the Korvessa range."));
        ASSERT_NE(bio, nullptr);
        // The leading break gives two empty lines and the sentence is the third.
        EXPECT_EQ(bio->numLines(), 3) << "each break of the text is doubled, the leading one too";

        EXPECT_THAT(driver.findAll<LatestAthleteTweetComponent>(), SizeIs(1));
        EXPECT_THAT(driver.findAll<SocialChatterListComponent>(), SizeIs(1));
        // The tweet and the wall leave the stage with this call, although the body itself is not
        // removed.
        body.destroy();
        EXPECT_THAT(driver.findAll<LatestAthleteTweetComponent>(), IsEmpty());
        EXPECT_THAT(driver.findAll<SocialChatterListComponent>(), IsEmpty());
    }
}

// Counts the RESIZE events of the stage: one for the logo and one for a head shot that arrives, so
// two with a good path and one with a path that the server doesn't have.
TEST(AthleteBody, AHeadShotThatComesAndTheLogoEachLayTheWholeApplicationOutAgainAndDestroyLetsGo)
{
    DemoServer server({.athletes = 1});
    for (const auto& [path, resizesExpected] :
         {std::pair{"/pictures/portrait/1/300x300.jpg", 2}, {"/pictures/portrait/none.jpg", 1}}) {
        SCOPED_TRACE(path);
        BodyDriver driver("phone");
        driver.server = &server;
        int resizes = 0;
        const Subscription counting = driver.stage().on(StageEvent::RESIZE, [&] { ++resizes; });
        const Athlete athlete(QJsonObject{{"HeadshotURL", server.origin() + path}});
        auto& body = driver.showOnly<AthleteDetailsContainer>("Ida Voss");
        body.setAthlete(&athlete, nullptr, {withId(StatusVO(), "page")});
        body.resizeTo(480);
        ASSERT_TRUE(driver.waitFor([&] { return resizes == resizesExpected; }));
        // The count is read again after a pause, because reaching the expected number doesn't rule
        // out a resize that comes late.
        driver.wait(300ms);
        EXPECT_EQ(resizes, resizesExpected) << "a head shot that fails lays nothing out again";
        // The photo takes up height just in the round where it was loaded.
        EXPECT_EQ(body.profilePhoto()->height() > 0, resizesExpected == 2);

        EXPECT_TRUE(body.cheerTarget().has_value());
        // Afterwards the photo holds no image and there is no one left to cheer for.
        body.destroy();
        EXPECT_TRUE(body.profilePhoto()->image().isNull());
        EXPECT_FALSE(body.cheerTarget().has_value());
    }
}

TEST(AthleteBody, OnTabletsOf160DpiTheTweetLiesBesideThePhotoAndShowsItsAuthor)
{
    DemoServer server({.athletes = 2});
    Athlete athlete;
    athlete.birthday = QDateTime({1990, 5, 1}, {12, 0});
    athlete.headshotURL = server.origin() + "/pictures/portrait/1/300x300.jpg";
    TweetVO tweet("Off to Havenport", "ida", "", server.origin() + "/pictures/portrait/2/48x48.jpg");
    tweet.id = "t";
    for (const auto& [device, isLandscape] :
         {std::pair("small-tablet", false), {"tablet", false}, {"tablet", true}}) {
        SCOPED_TRACE(device);
        BodyDriver driver(device, isLandscape);
        driver.server = &server;
        // The server serves all three rounds, so its log is emptied for the wait below to count
        // this device's two pictures alone: the head shot and the tweet's author.
        server.clearRequests();
        const int width = driver.stage().stageWidth();
        auto& body = driver.showOnly<AthleteDetailsContainer>("Ida Voss");
        body.resizeTo(width);
        body.setAthlete(&athlete, &tweet, {}, {});
        body.resizeTo(width);
        // Waits for the running activities too, as a request in the log doesn't mean that its
        // picture has been taken in and laid out.
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && Activity::count() == 0; },
                              &driver.clock()));
        driver.wait(100ms);
        // The block is given its tweet before it builds its children, the author's picture among them.
        EXPECT_THAT(server.requests("/pictures/portrait/2/"), SizeIs(1));

        const auto& block = *driver.find<LatestAthleteTweetComponent>();
        // The block starts 50 from the left and 100 below the top of the birth year. Its right
        // edge leaves 263 free: at a width of 768 it ends at 505 or before.
        EXPECT_EQ(block.position(), QPointF(50, driver.find("Birth Year:1990")->y() + 100));
        EXPECT_LE(block.stageBounds().right(), width - 213 - 50) << "beside the photo";
    }
}

TEST(ArticleBody, WritesTheBylineInTheMarkupOfTheTeamsOwnService)
{
    BodyDriver driver("phone");
    // Off the stage while it is given its article, the body makes no native view.
    const auto body = std::make_shared<ArticleDetailsContainer>();
    Article article;
    // The tags must vanish from the byline and the entity must turn into a plain ampersand.
    article.author = "Ida <b>Voss</b> &amp; Co";
    article.publishDate = QDateTime({2012, 7, 4}, {9, 0});
    body->setArticle(&article);
    // Joins the stage once the article is set, and the byline has to be there without a further
    // call.
    driver.root->addChild(body);
    EXPECT_THAT(driver.texts(), Contains("Posted on: Wed Jul 4 , 2012 Author: Ida Voss & Co"));
}

// The long text makes both bodies higher than the screen, which the ASSERTs confirm, so the lower
// end is measured where scrolling would be needed.
TEST(DetailsBodies, AnAthleteEndsTwentyPixelsBelowItsLastBlockAndASportAtItsOwn)
{
    const QString longText = QString("A long day on the water. ").repeated(300);
    // Also below the screen.
    const auto placeOf = [](BodyDriver& driver, const QString& nameOrText) {
        // Blanks are evened out on both sides, since the long text ends in one. The first object
        // whose name or text fits is taken.
        for (const DisplayObject* object : driver.visibleObjects()) {
            if (object->name() == nameOrText || object->plainText().simplified() == nameOrText.simplified()) {
                return object->stageBounds();
            }
        }
        // An ASSERT can't be used in a function that returns a value, so the miss is recorded and
        // an empty rectangle lets the test go on.
        ADD_FAILURE() << nameOrText.toStdString();
        return QRectF();
    };
    for (const char* device : {"phone", "phone-hd", "tablet-hd"}) {
        SCOPED_TRACE(device);
        BodyDriver driver(device);
        const int width = driver.stage().stageWidth();
        const Athlete athlete(QJsonObject{{"Text", longText}});
        auto& athleteBody = driver.showOnly<AthleteDetailsContainer>("Ida Voss");
        athleteBody.setAthlete(&athlete, nullptr, {}, {});
        athleteBody.resizeTo(width);
        ASSERT_GT(athleteBody.height(), driver.stage().stageHeight());
        EXPECT_DOUBLE_EQ(athleteBody.height() - placeOf(driver, "CheerButton").bottom(), 20);
        if (!ScreenUtils::isTablet()) {
            EXPECT_EQ(placeOf(driver, "Cheer for Ida Voss").width(), width) << "the wall's title";
        }

        auto& sportBody = driver.showOnly<SportsDetailContainer>(
            NGB(QJsonObject{{"title", "rowing"}, {"description", longText}}), noTweets, noPosts);
        sportBody.resizeTo(width);
        ASSERT_GT(sportBody.height(), driver.stage().stageHeight());
        EXPECT_DOUBLE_EQ(sportBody.height(), placeOf(driver, longText).bottom());
    }
}

// The panel has six places: gallery, official site, a second media place and three for articles. A
// place without data says so and ignores taps.
TEST(RelatedPanel, FillsItsPlacesInOrderAndEachTileActsAsItShould)
{
    BodyDriver driver;
    const QString longTitle = QString("Wordy ").repeated(12);
    const auto article = [](const QString& id, const QString& title, const QString& text = {}) {
        return Article(QJsonObject{{"ID", id}, {"Text", text}, {"Title", title}});
    };
    const QList<Article> articles{article("1", "First &amp; last", "<p>One &amp; all.</p><p>Two.</p>"),
                                  article("2", ""), article("3", longTitle), article("4", "Fourth")};
    auto& panel = driver.showOnly<DetailsPageSubContentContainer>(ApplicationStates::SPORTS_DETAILS);
    panel.setData("Judo", "j", "http://judo.example/", articles,
                  {GalleryMedia(QJsonObject{{"ImageURL", "broken"}})}, {{}});
    panel.setCanvas(768, 228);
    // Turns the corner of a text into column and row, with cells of 256 by 114: a text at (520,
    // 130) lies in (2, 1).
    const auto cellOf = [&](const QString& text) {
        const QPointF corner = driver.placeOf(text).topLeft();
        return QPointF(std::floor(corner.x() / 256), std::floor(corner.y() / 114));
    };
    EXPECT_EQ(cellOf("Arvania Judo Official Site"), QPointF(1, 0));
    EXPECT_EQ(cellOf("No media data"), QPointF(2, 0));
    EXPECT_EQ(cellOf("One & all. Two."), QPointF(0, 1));
    EXPECT_EQ(cellOf("No article data"), QPointF(1, 1));
    // The long title is found by the dots that end it, and it must stay within the panel. The
    // fourth article has no place left.
    EXPECT_EQ(cellOf("..."), QPointF(2, 1));
    EXPECT_LT(driver.placeOf("...").right(), 768);
    EXPECT_FALSE(driver.shows("Fourth"));
    EXPECT_TRUE(driver.shows("First & last")) << "in the markup of the team's own service";

    // Taps every cell in turn, twice. The fourth cell of the six, for instance, is tapped at (200,
    // 200). In the second round just the official site acts again, which leaves five entries in
    // all.
    for (int round = 0; round < 2; ++round) {
        for (int cell = 0; cell < 6; ++cell) {
            driver.tap(QPointF(cell % 3 * 256 + 200, cell < 3 ? 100 : 200));
        }
    }
    EXPECT_THAT(driver.heard, ElementsAre("PHOTO_GALLERY", "http://judo.example/", "ARTICLE_DETAILS 1",
                                          "ARTICLE_DETAILS 3", "http://judo.example/"));

    driver.turn();
    // At this size the same six places stand in one column, 684 being six times 114. The first
    // article, which was fourth in order, is now in row 3, counted from 0.
    panel.setCanvas(256, 684);
    EXPECT_EQ(cellOf("Official Site"), QPointF(0, 0));
    EXPECT_EQ(cellOf("First"), QPointF(0, 3));
}

TEST(RelatedPanel, ALongTitleKeepsWhatStandsBeforeTheCutPointAsItIs)
{
    // Where the cut point lies on a word's first letter, the blank before it stays: "a a ...".
    const QString title = QString("a ").repeated(80).trimmed();
    QStringList shown;
    // Twenty widths, one apart, move the cut point over letters and blanks alike.
    for (int width = 200; width < 220; ++width) {
        BodyDriver driver;
        auto& tile = driver.showOnly<DetailsPageSubContentComponent>(
            1.0, 1.0, DetailsPageSubContentVO(title, {}, {}, "Text"));
        tile.updateUI(width, 114);
        const QString text = driver.find(title.left(3))->plainText();
        ASSERT_TRUE(text.endsWith("...")) << text.toStdString();
        // Without its dots the text must be an exact beginning of the title; a blank trimmed or
        // added before the cut would be caught.
        EXPECT_TRUE(title.startsWith(text.chopped(3))) << text.toStdString();
        shown.append(text);
    }
    // Both endings have to turn up among the twenty, or the widths would have tried just one kind
    // of cut.
    EXPECT_TRUE(std::ranges::any_of(shown, [](const QString& text) { return text.endsWith(" ..."); }));
    EXPECT_TRUE(std::ranges::any_of(shown, [](const QString& text) { return text.endsWith("a..."); }));
}

TEST(RelatedPanel, ADescriptionsBoxIsTheRoomLeftRoundedUpToWholeSteps)
{
    struct Case {
        const char* device;
        QSizeF canvas;
    };
    // The heights are chosen to leave different remainders when divided into steps.
    for (const Case& each :
         {Case{"tablet", {256, 114}}, Case{"tablet", {256, 110}}, Case{"tablet", {256, 140}},
          Case{"phone", {470, 225}}, Case{"tablet-hd", {512, 229}}}) {
        SCOPED_TRACE(each.device + (' ' + QString::number(each.canvas.height())).toStdString());
        BodyDriver driver(each.device);
        const Article article(
            QJsonObject{{"ID", "1"}, {"Text", QString("Words on words. ").repeated(40)}, {"Title", "News"}});
        auto& tile = driver.showOnly<DetailsPageSubContentComponent>(
            1.0, 1.0, DetailsPageSubContentVO(article.title, {}, {}, article.text));
        tile.updateUI(each.canvas.width(), each.canvas.height());
        const DisplayObject& description = *driver.find(article.text.trimmed());
        const double inset = std::floor(15 * ScreenUtils::dpiScale());
        const double step = 20 * ScreenUtils::dpiScale();
        // At a scale of 1, a description that starts at 40 in a tile 114 high has 114 - 40 - 15 =
        // 59 left, which is rounded up to three steps of 20, so its box is 60 high.
        EXPECT_DOUBLE_EQ(description.height(),
                         std::ceil((each.canvas.height() - description.y() - inset) / step) * step);
    }
}

TEST(GalleryPage, TheCaptionSpansThePhotoAreaAndItsButtonsLabelShrinksOnlyToFit)
{
    struct Case {
        const char* device;
        bool isLandscape;
        QSizeF button; ///< of 160 dpi on a tablet, 240 dpi on a phone: the label is shrunk there alone
    };
    const QString title = "The last session of the day, and the longest of the whole of trials week";
    for (const Case& each : {Case{"phone", false, {144, 47}}, Case{"phone-hd", false, {288, 94}},
                             Case{"tablet", false, {111, 33}}, Case{"tablet", true, {111, 33}},
                             Case{"tablet-hd", false, {222, 66}}}) {
        SCOPED_TRACE(each.device + std::string(each.isLandscape ? " landscape" : ""));
        BodyDriver driver(each.device, each.isLandscape);
        // Built apart from the root, because the page gets its data before it joins the stage. The
        // two transition calls that follow are made by hand, in the order in which a page comes
        // in.
        const auto page = std::make_shared<GalleryPageView>();
        const PageDataPtr data =
            PageData::of(QList{GalleryMedia(QJsonObject{{"ImageURL", "none"}, {"Title", title}})});
        data->set(PageKeys::STATE, ApplicationStates::PHOTO_GALLERY);
        page->setData(data);
        driver.root->addChild(page);
        page->onBeforeTransitionIn([] {});
        page->onTransitionInComplete();

        const QSizeF screen = driver.stage().stageSize();
        // The margins grow by whole factors: a scale of 1.5 counts as 1.
        const double steps = std::trunc(ScreenUtils::dpiScale());
        const QRectF label = driver.placeOf("More Info");
        // The width that the label has in its own style with nothing to limit it, taken from a
        // field made for the purpose.
        const double natural =
            VLTTextField::create(densityStyle("archiveButtonLabel").text("More Info"))->width();
        EXPECT_EQ(label.topLeft(), QPointF(screen.width() - (6 * steps) - each.button.width() + (11 * steps),
                                           screen.height() - each.button.height() + (7 * steps)));
        // With `steps` at 1 a button 144 wide leaves 133 for the label; a label that is narrower
        // by nature keeps its width.
        EXPECT_DOUBLE_EQ(label.width(), std::min(natural, each.button.width() - (11 * steps)));

        // Two taps with no wait between them must still leave the caption open at its full height,
        // which is read once 600 ms have passed.
        driver.tap("More Info");
        driver.tap("More Info");
        driver.wait(600ms);
        const DisplayObject& panel = *driver.find("captionBg");
        // The picture has no caption, yet the empty field for it keeps a height of its own and
        // counts towards the panel's.
        const double emptyCaption = VLTTextField::create({}, TextFieldOptions::wrapped(0))->height();
        const double panelHeight = 10 + driver.find(title)->height() + 18 + emptyCaption;
        EXPECT_EQ(panel.stageBounds(), QRectF(6 * steps, std::trunc(screen.height() - panelHeight + 2),
                                              screen.width() - 12, panelHeight));
        EXPECT_EQ(driver.find(title)->stageBounds().topLeft(),
                  panel.stageBounds().topLeft() + QPointF(14 * steps, 10 * steps));
        EXPECT_THAT(driver.texts(), testing::Contains(title)) << "whole, on one line";
    }
}

} // namespace
} // namespace korvessa
