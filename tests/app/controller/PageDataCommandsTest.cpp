/*
 * Tests the commands that turn a facade's answer into the data for a page. Each test maps a
 * command to the facade's COMPLETE event, dispatches an answer on the bus and looks at the
 * REQUESTED_PAGE_DATA_READY event that comes out, or at the application state on the way. Some
 * commands first read tweets, posts or pictures from the demo server, so the tests also cover
 * failing reads and count the requests. Page data is looked up by key or by position, and a
 * missing entry differs from an empty one.
 */
#include "app/controller/PageDataReadyCommands.h"
#include "app/controller/RequestPageDataCommand.h"
#include "app/controller/bootstraps/BootstrapConfigValues.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/model/ApplicationStateModel.h"
#include "app/model/BackgroundImageModel.h"
#include "app/model/LandingPageModel.h"
#include "app/model/PageKeys.h"
#include "app/model/twitter/UserTwitterModel.h"
#include "app/model/values/StringVO.h"
#include "support/OnlineTest.h"

namespace korvessa {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

Article articleWith(const QString& id, const QList<GalleryMedia>& media)
{
    Article article;
    article.id = id;
    article.galleryImages = media;
    return article;
}

/// A photo, or a video when it has a video address.
GalleryMedia media(const QString& id, const QString& videoURL = {})
{
    return GalleryMedia(QJsonObject{{"ItemId", id}, {"HTML5URI", videoURL}});
}

template <class Record>
QStringList idsOf(const QList<Record>& records)
{
    // Reducing records to their ids lets a test compare both content and order in one line.
    QStringList ids;
    for (const Record& record : records) {
        ids.append(record.id);
    }
    return ids;
}

class PageDataCommands : public OnlineTest {
protected:
    PageDataCommands()
    {
        // As singletons, the models that a test sets up are the same ones that the commands
        // change.
        context_.injector().mapSingleton<IApplicationStateModel, ApplicationStateModel>();
        context_.injector().mapSingleton<ILandingPageModel, LandingPageModel>();
        context_.injector().mapSingleton<IUserTwitterModel, UserTwitterModel>();
    }

    /// The data that the command announces, exactly once, for the facade's answer.
    template <class DataCommand, class FacadeEvent>
    PageData dataFor(FacadeEvent answer)
    {
        context_.commandMap().map<DataCommand>(FacadeEvent::COMPLETE);
        // The command is mapped before the answer goes out, since a dispatch reaches only what is
        // mapped by then.
        const auto ready = outcomeOf(context_.bus(), NavigationEvent::REQUESTED_PAGE_DATA_READY,
                                     [&] { context_.bus().dispatch(FacadeEvent(answer)); });
        // A command that waits for reads is detained meanwhile; a count of zero shows that it was
        // released once it was done.
        EXPECT_EQ(context_.commandMap().detainedCount(), 0U);
        return *ready.data;
    }

    /// The current state right after the command has taken the facade's answer: before its reads answer,
    /// for a command that reads.
    template <class DataCommand, class FacadeEvent>
    ApplicationStates stateAtTheStart(ApplicationStates requested, FacadeEvent answer = {})
    {
        auto& model = context_.injector().get<IApplicationStateModel>();
        model.setRequestedState(requested);
        // Starting from SPLASH makes the change to the requested state visible.
        model.setCurrentState(ApplicationStates::SPLASH);
        context_.commandMap().map<DataCommand>(FacadeEvent::COMPLETE);
        context_.bus().dispatch(answer);
        // The state is read before settle() lets outstanding reads finish. Settling afterwards
        // keeps them from running on into the next command.
        const ApplicationStates state = model.currentState();
        settle();
        return state;
    }

    Context context_;
};

TEST_F(PageDataCommands, EachCommandEntersTheRequestedStateAsItStarts)
{
    using enum ApplicationStates;
    // The sport and the athlete get accounts to read from, so their state is seen while those
    // reads are still open.
    SportsDetailsFacadeEvent sport;
    sport.item.emplace();
    sport.item->facebookPage = "ArvaniaArchery";
    sport.item->twitterHandles = {"ArvArchery"};
    AthleteDetailsFacadeEvent athlete;
    athlete.athlete =
        Athlete(QJsonObject{{"FacebookPage", "MiraOnTheWater"}, {"TwitterHandle", "MiraOnTheWater"}});

    // The event type is spelled out where no answer is passed, because a template argument cannot
    // be deduced from a default argument.
    EXPECT_EQ((stateAtTheStart<LandingPageDataReadyCommand, LandingPageFacadeEvent>(LANDING)), LANDING);
    EXPECT_EQ((stateAtTheStart<SportsDetailsPageDataReadyCommand>(SPORTS_DETAILS, sport)), SPORTS_DETAILS);
    EXPECT_EQ((stateAtTheStart<AthleteDetailsPageDataReadyCommand>(ATHLETE_DETAILS, athlete)),
              ATHLETE_DETAILS);
    EXPECT_EQ((stateAtTheStart<MyTeamArvaniaPageDataReadyCommand, MyTeamFacadeEvent>(MY_TEAM_ARVANIA)),
              MY_TEAM_ARVANIA);
    EXPECT_EQ((stateAtTheStart<SearchPageDataReadyCommand, SearchArticlesFacadeEvent>(SEARCH_RESULTS)),
              SEARCH_RESULTS);
    EXPECT_EQ(
        (stateAtTheStart<ArticleDetailsPageDataReadyCommand, ArticleDetailsFacadeEvent>(ARTICLE_DETAILS)),
        ARTICLE_DETAILS);
}

TEST_F(PageDataCommands, APageWithoutRemoteContentIsEnteredWhenItsDataIsAskedFor)
{
    auto& model = context_.injector().get<IApplicationStateModel>();
    model.setRequestedState(ApplicationStates::SETTINGS);
    model.setCurrentState(ApplicationStates::SPLASH);
    // The event dispatched below names no state, so the one in the ready event has to come from
    // the model and the page request pushed here.
    model.pushPageRequest({.state = ApplicationStates::SETTINGS, .data = PageData::of()});
    context_.commandMap().map<RequestPageDataCommand>(NavigationEvent::REQUEST_PAGE_DATA);
    const auto ready = outcomeOf(context_.bus(), NavigationEvent::REQUESTED_PAGE_DATA_READY, [&] {
        context_.bus().dispatch(
            NavigationEvent(NavigationEvent::REQUEST_PAGE_DATA, {.data = PageData::of()}));
        clock_.advance(1s);
    });
    EXPECT_EQ(model.currentState(), ApplicationStates::SETTINGS);
    EXPECT_EQ(ready.state, ApplicationStates::SETTINGS);
}

TEST_F(PageDataCommands, TheDetailsPagesWithoutASportGetEmptyTextsForItsKeys)
{
    // This athlete has a sport with an id and a title but no link, so one page mixes filled and
    // empty texts.
    AthleteDetailsFacadeEvent judoka;
    judoka.athlete = Athlete(QJsonObject{{"NGB", QJsonObject{{"ID", "judo"}, {"Title", "Judo"}}}});
    const PageData pages[] = {dataFor<ArticleDetailsPageDataReadyCommand>(ArticleDetailsFacadeEvent()),
                              dataFor<AthleteDetailsPageDataReadyCommand>(AthleteDetailsFacadeEvent()),
                              dataFor<AthleteDetailsPageDataReadyCommand>(judoka)};
    for (const PageData& page : pages) {
        for (const PageKey<QString> key : {PageKeys::NGB_ID, PageKeys::NGB_NAME, PageKeys::EXTERNAL_LINK}) {
            // A missing key and an empty text are different things: the key must be there even
            // when there is nothing to say.
            ASSERT_NE(page.find(key), nullptr) << key.name;
        }
        EXPECT_EQ(page.value(PageKeys::EXTERNAL_LINK), "");
    }
    EXPECT_EQ(pages[1].value(PageKeys::NGB_NAME), "");
    EXPECT_EQ(pages[2].value(PageKeys::NGB_ID), "judo");
    EXPECT_EQ(pages[2].value(PageKeys::NGB_NAME), "Judo");

    MyTeamFacadeEvent news;
    news.news = {articleWith("r", {})};
    const PageData latest = dataFor<MyTeamArvaniaPageDataReadyCommand>(news);
    EXPECT_THAT(idsOf(latest.item<QList<Article>>(0)), ElementsAre("r"));
    // Only the news was answered, so the second position holds no list at all.
    EXPECT_EQ(latest.at<QList<Article>>(1), nullptr);
}

TEST_F(PageDataCommands, ContentThatTheFacadeLacksIsPassedOnAsNothing)
{
    // A list that the facade never set must arrive as null, so that a page can tell "no answer"
    // from "an answer with nothing in it".
    EXPECT_EQ(dataFor<LandingPageDataReadyCommand>(LandingPageFacadeEvent()).at<QList<Article>>(0), nullptr);
    EXPECT_EQ(dataFor<MyTeamArvaniaPageDataReadyCommand>(MyTeamFacadeEvent()).at<QList<Article>>(0), nullptr);
    const PageData details[] = {dataFor<SportsDetailsPageDataReadyCommand>(SportsDetailsFacadeEvent()),
                                dataFor<AthleteDetailsPageDataReadyCommand>(AthleteDetailsFacadeEvent()),
                                dataFor<ArticleDetailsPageDataReadyCommand>(ArticleDetailsFacadeEvent())};
    for (const PageData& page : details) {
        EXPECT_EQ(page.find(PageKeys::ARTICLES), nullptr);
        // Photos are the exception: their list is there even when no content came.
        EXPECT_THAT(page.value(PageKeys::PHOTOS), SizeIs(0));
    }

    ArticleDetailsFacadeEvent noneRelated;
    // The list is now set but empty, and must arrive as an empty list and not as null.
    noneRelated.relatedArtilces.emplace();
    const PageData answered = dataFor<ArticleDetailsPageDataReadyCommand>(noneRelated);
    const QList<Article>* related = answered.find(PageKeys::ARTICLES);
    ASSERT_NE(related, nullptr);
    EXPECT_TRUE(related->isEmpty());
}

TEST_F(PageDataCommands, TheLandingDayGetsItsPhotoTweetsAndMediaOrDoesWithout)
{
    auto& landing = context_.injector().get<ILandingPageModel>();
    // The day is set up again for each round. Its picture address is built on the base path that
    // the injector holds at that moment.
    const auto configureDay = [&] {
        const BootstrapConfigValues values(context_.injector());
        LandingDays days;
        days.add({.date = "Wed Apr 18 2012",
                  .twitterHandle = "ArvSwimming",
                  .imageURL = context_.injector().get<RemoteBasePath>().text + "Day100"});
        landing.setCollection(days);
    };
    landing.setRequestedDate({2012, 4, 18});
    LandingPageFacadeEvent answer;
    // One photo and two videos, in this order, to be sorted into images and the page's video.
    answer.articles = {articleWith("a", {media("photo"), media("first", "v"), media("second", "v")})};

    // The failing rounds come first because the picture is kept in one shared model. After a
    // success it would no longer be null.
    forEachFailure({"nonsense"}, [&] {
        configureDay();
        EXPECT_THAT(dataFor<LandingPageDataReadyCommand>(answer).item<QList<TweetVO>>(2), SizeIs(0));
        EXPECT_TRUE(BackgroundImageModel::api().bd().isNull());
    });

    configureDay();
    const PageData data = dataFor<LandingPageDataReadyCommand>(answer);
    // Positions 2 and 3 hold two separate lists of tweets, told apart here by their lengths.
    EXPECT_THAT(data.item<QList<TweetVO>>(2), SizeIs(3));
    EXPECT_THAT(data.item<QList<TweetVO>>(3), SizeIs(2));
    // The page's video is the first entry with a video address; the images are those without one.
    EXPECT_EQ(data.value(PageKeys::VIDEO).id, "first");
    EXPECT_THAT(idsOf(data.value(PageKeys::IMAGES)), ElementsAre("photo"));
    EXPECT_FALSE(BackgroundImageModel::api().bd().isNull());
    // The day gives only the start of the picture's name, and the command adds the size and the
    // file type.
    EXPECT_FALSE(takeTargets().filter("Day100_Mobile_Low.jpg").isEmpty());
    // The requested date becomes the current one when the page's data is ready.
    EXPECT_EQ(landing.currentDate(), QDate(2012, 4, 18));
}

TEST_F(PageDataCommands, ASportSpreadsTenTweetsOverItsAccounts)
{
    struct Case {
        QStringList handles;
        QString page;
        int tweetsAskedFor;
        int postLists;
    };
    // Two accounts share ten tweets, five each. Twelve accounts cannot share ten, so each still
    // asks for at least one, which makes 12. A Facebook page may be a full address or a bare name,
    // but a scheme with nothing after it gives no post list.
    for (const Case& each :
         {Case{{"ArvSwimming", "ArvRowing"}, "http://social.example/ArvaniaArchery", 10, 1},
          {QStringList(12, "ArvSwimming"), "HTTP://", 12, 0},
          {{""}, "ArvaniaArchery", 0, 1},
          {{}, "", 0, 0}}) {
        SportsDetailsFacadeEvent answer;
        answer.item.emplace();
        answer.item->facebookPage = each.page;
        answer.item->twitterHandles = each.handles;
        // Only the searches of this round may be counted.
        server_.clearRequests();

        const PageData data = dataFor<SportsDetailsPageDataReadyCommand>(answer);

        int asked = 0;
        for (const DemoRequest& search : server_.requests("/search.json")) {
            // The `rpp` parameter is the number of tweets that one search asks for, so the sum
            // covers all accounts.
            asked += search.param("rpp").toInt();
        }
        EXPECT_EQ(asked, each.tweetsAskedFor);
        // There is one list for each handle, even where a handle is repeated.
        EXPECT_THAT(data.value(PageKeys::TWEETS), SizeIs(each.handles.size()));
        EXPECT_THAT(data.value(PageKeys::FACEBOOK), SizeIs(each.postLists));
    }
}

TEST_F(PageDataCommands, RelatedMediaComeBeforeTheSubjectsOwn)
{
    const Article shown = articleWith("shown", {media("own")});
    const Article other = articleWith("other", {media("related")});

    ArticleDetailsFacadeEvent article;
    article.data = shown;
    // The article shown is among its own related ones. It must be dropped there, or it would be
    // offered as further reading and its photo would appear twice.
    article.relatedArtilces = {shown, other};
    const PageData articleData = dataFor<ArticleDetailsPageDataReadyCommand>(article);
    EXPECT_THAT(idsOf(articleData.value(PageKeys::ARTICLES)), ElementsAre("other"));
    EXPECT_THAT(idsOf(articleData.value(PageKeys::PHOTOS)), ElementsAre("related", "own"));

    AthleteDetailsFacadeEvent athlete;
    athlete.athlete.emplace();
    // The athlete's own gallery holds "own", so the order of photos is checked here as it was for
    // the article.
    athlete.athlete->galleryImages = shown.galleryImages;
    athlete.content = {other};
    const PageData athleteData = dataFor<AthleteDetailsPageDataReadyCommand>(athlete);
    EXPECT_THAT(idsOf(athleteData.value(PageKeys::PHOTOS)), ElementsAre("related", "own"));
    // Without a Twitter handle there is no latest tweet, and the key is left out altogether.
    EXPECT_EQ(athleteData.find(PageKeys::LATEST_TWEET), nullptr);
    EXPECT_NE(athleteData.at<Athlete>(0), nullptr);
    // A lookup by position also checks the type: the athlete stands at 0, so asking for an article
    // there gives null.
    EXPECT_EQ(athleteData.at<Article>(0), nullptr);
}

} // namespace
} // namespace korvessa
