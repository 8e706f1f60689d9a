/*
 * Runs the content services, and the facades built on them, against the fixture's server. The
 * tests compare the paths asked for, the parts taken from an answer and what is left when a call
 * fails. Each fixture has a helper that starts a load through outcomeOf and waits for the matching
 * COMPLETE event, from the service itself or from the context's bus. The local store outlives a
 * single call, so the tests fill it beforehand and use SingletonScope::destroyAll to have it read
 * from its file again. Requests pile up until takeTargets collects them, which makes its place
 * between the calls matter.
 */
#include "content/local/LocalData.h"
#include "content/net/facades/AthleteSyncFacade.h"
#include "content/net/facades/GATrackingEvent.h"
#include "content/net/facades/PageFacades.h"
#include "support/OnlineTest.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

/// The ids in a list, or "nothing" for no list.
QString idsOf(const std::optional<QList<Article>>& articles)
{
    QStringList ids;
    for (const Article& article : articles.value_or(QList{Article(QJsonObject{{"ID", "nothing"}})})) {
        ids << article.id;
    }
    return ids.join(' ');
}

/// Answers that are no use to any call.
const QByteArrayList kBadAnswers{
    "",
    "<html>",
    "null",
    "7",
    "[]",
    R"({"Articles": [)",
    R"({"Articles": 1, "LightWeightAthletes": {}})",
    R"({"Exception": "Boom", "Articles": [{"ID": "x"}], "LightWeightAthletes": []})"};

class ContentCallsTest : public OnlineTest {
protected:
    // The caller names the event type and the service is deduced. A service made in the call
    // expression lives until the whole expression ends, so it is still there when its answer
    // arrives.
    template <class Event, class Service, class... Arguments>
    Event call(Service&& service, const Arguments&... arguments)
    {
        return outcomeOf(service, Event::COMPLETE, [&] { service.load(arguments...); });
    }

    QString search(const QString& text)
    {
        return idsOf(call<SearchArticlesServiceEvent>(SearchArticlesService(), text, 1, 8).data);
    }

    QString item(const QString& guid)
    {
        // The answer can hold an athlete, an article or neither. The prefix "athlete " keeps the
        // two kinds apart even if their ids are equal.
        const auto found = call<GetItemServiceEvent>(GetItemService(), guid).data;
        if (const auto* athlete = std::get_if<Athlete>(&found)) {
            return "athlete " + athlete->id;
        }
        return std::holds_alternative<Article>(found) ? std::get<Article>(found).id : "nothing";
    }

    /// What each of the six article calls answers.
    QStringList callAll()
    {
        const auto featured = call<GetMobileFeaturedContentServiceEvent>(GetMobileFeaturedContentService(),
                                                                         QDate(2012, 7, 5), 1, 5);
        return {
            idsOf(featured.articles) + (featured.athlete ? " with " + featured.athlete->id : QString()),
            search("Relay & Medley"),
            idsOf(call<GetContentByNGBServiceEvent>(GetContentByNGBService(), QString("judo"), 1, 5).data),
            idsOf(call<GetLatestNewsServiceEvent>(GetLatestNewsService(), 1, 16).data),
            idsOf(call<GetContentByTagsServiceEvent>(GetContentByTagsService(),
                                                     QStringList{"Swimming", "Trials"}, 1, 5)
                      .data),
            item("a")};
    }
};

TEST_F(ContentCallsTest, EachCallAsksForItsPathAndReadsItsPartOfTheAnswer)
{
    answerAllWith(R"({"Exception": null, "Athletes": [{"ID": "ann"}],
                      "Articles": [null, {"ID": "a", "Text": "t", "Tags": 4}, {"ID": "b", "Text": ""}]})");

    // The null entry is dropped and the wrongly typed tags do no harm. The latest news leave out
    // "b" because its text is empty.
    EXPECT_THAT(callAll(), ElementsAre("a b", "a b", "a b", "a", "a b", "a"));
    // The month has two digits in the path but the day is not padded. A comma between tags is
    // encoded, so the tags stay one part of the path, and the sport comes after the page numbers.
    EXPECT_THAT(takeTargets(),
                ElementsAre("/dataservice/content/featured/07.5.2012/1/5",
                            "/dataservice/search/articles/Relay%20%26%20Medley/1/8",
                            "/dataservice/ngb/content/1/5/judo", "/dataservice/content/latest/1/16",
                            "/dataservice/content/tagged/Swimming%2CTrials/1/5", "/dataservice/item/a"));

    // An object without the expected keys is a valid answer with nothing in it, so the lists are
    // empty rather than absent.
    answerAllWith("{}");
    EXPECT_THAT(callAll(), ElementsAre("", "", "", "", "", "nothing"));
}

TEST_F(ContentCallsTest, AFailedCallAnswersFromTheStore)
{
    server_.setFault("/", DemoFault::status(503));
    // With an empty store, the lists kept under a date, a sport or the news key are absent. Search
    // and tags filter the stored articles instead and so give an empty list.
    EXPECT_THAT(callAll(), ElementsAre("nothing", "", "nothing", "nothing", "", "nothing"));

    const QString path = Files::storagePath(LocalData::kFileName);
    const QByteArray stored =
        R"({"articles": {"a": {"ID": "a", "Text": "On Relay & Medley"}, "b": {"ID": "b", "Tags": ["Trials"]}},
        "content": {"07.5.2012": ["b", "a"], "judo": ["a"], "LATESTNEWS": ["b"]},
        "athletes": {"ann": {"ID": "ann"}}, "featuredAthlete": "ann"})";
    Files::write(path, stored);
    // The first round of calls has already created the store, so it must be dropped before the
    // file just written can be read.
    SingletonScope::destroyAll();

    forEachFailure(kBadAnswers, [this] {
        // The lists keep their stored order, hence "b a" for the date. Search finds "a" by its
        // text and the tag query finds "b" by "Trials".
        EXPECT_THAT(callAll(), ElementsAre("b a with ann", "a", "a", "b", "b", "a"));
        EXPECT_EQ(item("ann"), "athlete ann");
    });
    // Answering from the store must not write to it.
    EXPECT_EQ(Files::read(path), stored);
}

TEST_F(ContentCallsTest, OutsideTextCannotChangeThePath)
{
    search("../a?b#c%2F+é (it's!)");
    // The slash is encoded, so the text stays one part of the path. The percent sign is encoded
    // too, turning "%2F" into "%252F", and "é" becomes its two UTF-8 bytes.
    EXPECT_THAT(takeTargets(),
                ElementsAre("/dataservice/search/articles/..%2Fa%3Fb%23c%252F%2B%C3%A9%20(it's!)/1/8"));

    // Encoding does not alter dots, and a part that is just "." or ".." would be resolved as a
    // step in the path. No request is sent, and the answers equal those of an empty store.
    EXPECT_EQ(search(".."), "");
    EXPECT_EQ(item("."), "nothing");
    EXPECT_THAT(takeTargets(), ElementsAre());
}

// The server holds 4500 athletes and a page takes 2000, so the pages carry 2000, 2000, 500 and
// none. The empty fourth page is what ends a full sync.
class AthleteSyncTest : public OnlineTest {
protected:
    AthleteSyncTest() : OnlineTest(4500) {}

    /// One start of the app.
    void sync()
    {
        // The store is read from its file again, so what one sync leaves for the next must have
        // been written down.
        SingletonScope::destroyAll();
        Context context;
        AthleteSyncFacade facade(context);
        outcomeOf(context.bus(), AthletesSyncFacadeEvent::COMPLETE, [&] { facade.load(); });
    }

    static QString page(int number, const char* filter = "")
    {
        return "/dataservice/athletes/lightweight/" + QString::number(number) + "/2000" + filter;
    }
};

TEST_F(AthleteSyncTest, AsksForAllAthletesUntilOneSyncHasRunToItsEnd)
{
    constexpr auto kAll = AthleteSyncFacade::ALL;
    server_.setFault(page(2), DemoFault::status(500));
    sync();
    EXPECT_THAT(takeTargets(), ElementsAre(page(1, kAll), page(2, kAll)));
    // The page that arrived before the failure is kept, but the sync does not count as finished,
    // so the next one begins again at page 1 with the same filter.
    EXPECT_EQ(LocalData::api().getAthletes().size(), 2000);

    server_.clearFaults();
    sync();
    EXPECT_THAT(takeTargets(), ElementsAre(page(1, kAll), page(2, kAll), page(3, kAll), page(4, kAll)));

    sync();
    // After one complete sync the filter changes. The count below stays at 4500 because athletes
    // are merged by id.
    EXPECT_EQ(takeTargets().value(0), page(1, AthleteSyncFacade::PARA));
    EXPECT_EQ(LocalData::api().getAthletes().size(), 4500);
}

TEST_F(AthleteSyncTest, AFailedPageEndsTheSyncAndLeavesTheStoreAlone)
{
    LocalData::api().writeLightweightAthletes({LightweightAthlete(QJsonObject{{"ID", "kept"}})});
    // The added answer is a proper list without one usable athlete. It has to count as a failure,
    // since an empty page would mark the sync as finished.
    forEachFailure(kBadAnswers + QByteArrayList{R"({"LightWeightAthletes": [null, {"ID": 5}]})"}, [this] {
        sync();
        EXPECT_EQ(LocalData::api().getAthletes().size(), 1);
        EXPECT_FALSE(LocalData::api().updated());
    });
}

class PageFacadesTest : public OnlineTest {
protected:
    template <class Event, class Facade, class... Arguments>
    Event load(Facade&& facade, const Arguments&... arguments)
    {
        // The facades announce their results on the shared bus and not on themselves, so that is
        // where the wait listens.
        return outcomeOf(context_.bus(), Event::COMPLETE, [&] { facade.load(arguments...); });
    }

    void serveItem(const QString& guid, const QByteArray& answer)
    {
        server_.setFault("/dataservice/item/" + guid, DemoFault::answer(answer));
    }

    void SetUp() override
    {
        // This answers the paths that have no entry of their own. The article has a text because
        // the latest news would otherwise drop it.
        answerAllWith(R"({"Articles": [{"ID": "r", "Text": "t"}]})");
        serveItem("ann", R"({"Athletes": [{"ID": "ann", "FirstName": "Ann", "LastName": "Lee"}]})");
        serveItem("tagged", R"({"Articles": [{"ID": "tagged", "Title": "Gold", "Tags": "Judo, Trials"}]})");
        serveItem("bare", R"({"Articles": [{"ID": "bare", "Title": "Silver"}]})");
    }

    Context context_;
    QStringList pageViews_;
    // The subscription uses both members above it. Declared last, it is made after them and ends
    // before them.
    Subscription tracking_ =
        context_.bus().on(GATrackingEvent::TRACK, [this](const auto& event) { pageViews_ << event.path; });
};

TEST_F(PageFacadesTest, TheOneCallFacadesPassTheirAnswersOn)
{
    LocalData::api().writeNGBs({NGB(QJsonObject{{"id", "judo"}, {"title", "Judo"}})});
    LocalData::api().writeLightweightAthletes(
        {LightweightAthlete(QJsonObject{{"ID", "1"}, {"NGB", QJsonObject{{"ID", "judo"}}}}),
         LightweightAthlete(QJsonObject{{"ID", "2"}})});

    EXPECT_EQ(
        idsOf(load<LandingPageFacadeEvent>(LandingPageFacade(context_), QDate(2012, 10, 1), 1, 5).articles),
        "r");
    // The news come from the latest content with fixed page numbers: the tag and the 3 and 4 given
    // here do not appear in the path.
    EXPECT_EQ(idsOf(load<MyTeamFacadeEvent>(MyTeamFacade(context_), QStringList{"Judo"}, 3, 4).news), "r");
    EXPECT_EQ(
        idsOf(load<SearchArticlesFacadeEvent>(SearchArticlesFacade(context_), QString("gold"), 1, 8).data),
        "r");
    const auto sport = load<SportsDetailsFacadeEvent>(SportsDetailsFacade(context_), QString("judo"));
    EXPECT_EQ(sport.item.value().title, "Judo");
    // The second athlete has no sport and is left out.
    EXPECT_EQ(sport.athletes.size(), 1);
    EXPECT_EQ(idsOf(sport.articles), "r");

    EXPECT_THAT(takeTargets(),
                ElementsAre("/dataservice/content/featured/10.1.2012/1/5", "/dataservice/content/latest/1/16",
                            "/dataservice/search/articles/gold/1/8", "/dataservice/ngb/content/1/5/judo"));
    EXPECT_THAT(pageViews_, ElementsAre());
}

TEST_F(PageFacadesTest, AnAthleteComesWithTheArticlesThatCarryTheName)
{
    AthleteDetailsFacade facade(context_);
    const auto found = load<AthleteDetailsFacadeEvent>(facade, QString("ann"));
    EXPECT_EQ(found.athlete.value().id, "ann");
    EXPECT_EQ(idsOf(found.content), "r");

    // This guid leads to an article, so the facade gives up before asking for related content or
    // reporting a page view.
    const auto wrongKind = load<AthleteDetailsFacadeEvent>(facade, QString("bare"));
    EXPECT_FALSE(wrongKind.athlete || wrongKind.content);
    EXPECT_THAT(takeTargets(),
                ElementsAre("/dataservice/item/ann", "/dataservice/content/tagged/Ann%20Lee/1/5",
                            "/dataservice/item/bare"));
    EXPECT_THAT(pageViews_, ElementsAre("Ann Lee"));
}

TEST_F(PageFacadesTest, AnArticleComesWithThoseThatShareATag)
{
    ArticleDetailsFacade facade(context_);
    // The columns are the guid, the id expected for the article and the related ids. An article
    // without tags gets no related list, and an athlete's guid gives no article.
    const std::array<const char*, 3> cases[] = {
        {"tagged", "tagged", "r"}, {"bare", "bare", "nothing"}, {"ann", "", "nothing"}};
    for (const auto& [guid, article, related] : cases) {
        const auto event = load<ArticleDetailsFacadeEvent>(facade, QString(guid));
        EXPECT_EQ(event.data.value_or(Article()).id, article);
        EXPECT_EQ(idsOf(event.relatedArtilces), related);
    }
    EXPECT_EQ(takeTargets().value(1), "/dataservice/content/tagged/Judo%2CTrials/1/5");
    EXPECT_THAT(pageViews_, ElementsAre("Gold", "Silver"));
}

TEST_F(PageFacadesTest, ASecondLoadDropsTheFirstInAnyOfItsSteps)
{
    ArticleDetailsFacade facade(context_);
    // The first pass holds up the second step of the load and the next pass its first step. "bare"
    // has no tags, so it never runs into the stalled step itself.
    for (const QString step : {"/dataservice/content/tagged", "/dataservice/item/tagged"}) {
        server_.setFault(step, DemoFault::stall());
        facade.load("tagged");
        ASSERT_TRUE(waitUntil([this] { return server_.stalledCount() == 1; }));
        const auto event = outcomeOf(context_.bus(), ArticleDetailsFacadeEvent::COMPLETE, [&] {
            facade.load("bare");
            server_.releaseStalled();
            // The late answer of the first load is let go while the second is under way. If it
            // were still followed, the event could carry "tagged".
            waitUntil([this] { return server_.stalledCount() == 0; });
        });
        EXPECT_EQ(event.data.value().id, "bare");
    }
}

} // namespace
} // namespace korvessa
