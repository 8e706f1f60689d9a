/*
 * Waits out a short delay, then lets the requested state choose which facade loads the page's
 * remote content, or announces the data at once for a state that has none. The command stays
 * detained meanwhile, until one of two bus events ends it: the arrival of the data, or the
 * readiness of another page, which abandons the load.
 */
#include "app/controller/RequestPageDataCommand.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/model/api/ILandingPageModel.h"
#include "content/local/LocalData.h"
#include "content/net/facades/GATrackingEvent.h"
#include "content/net/facades/PageFacades.h"
#include "platform/motion/Clock.h"

namespace korvessa {
namespace {

constexpr Duration kLoadDelay = 500ms;
constexpr int kFirstPage = 1;
constexpr int kFeaturedArticles = 5;
constexpr int kSearchResults = 8;
constexpr int kLatestNews = 15;

} // namespace

void RequestPageDataCommand::execute()
{
    detain();
    model_.getCurrentPageData()->awaitsData = true;
    own(Clock::after(kLoadDelay, [this] { load(); }));
    // Both listeners are in place before the timer fires, because the default branch of load()
    // announces its data synchronously and relies on the second one to release the command.
    listen(bus(), NavigationEvent::REQUESTED_PAGE_READY, [this] { abandon(); });
    listen(bus(), NavigationEvent::REQUESTED_PAGE_DATA_READY, [this] {
        model_.getCurrentPageData()->awaitsData = false;
        release();
    });
}

template <class Facade>
Facade& RequestPageDataCommand::facade()
{
    // A facade's calls end with it, and the next request gets a new one.
    dropLoad_ = [this] { injector().mapSingleton<Facade>(); };
    return get<Facade>();
}

void RequestPageDataCommand::load()
{
    using enum ApplicationStates;
    // Only the search and the three detail states use this first item; the landing page goes by
    // the model's requested date and the team page by the stored tags.
    const auto subject = model_.getCurrentPageData()->data->item<QString>(0);
    switch (model_.requestedState()) {
    case LANDING:
        facade<LandingPageFacade>().load(get<ILandingPageModel>().requestedDate(), kFirstPage,
                                         kFeaturedArticles);
        break;
    case MY_TEAM_ARVANIA:
        dispatch(GATrackingEvent());
        facade<MyTeamFacade>().load(LocalData::api().getTags(), kFirstPage, kLatestNews);
        break;
    case SEARCH_RESULTS:
        dispatch(GATrackingEvent(subject));
        facade<SearchArticlesFacade>().load(subject, kFirstPage, kSearchResults);
        break;
    case ATHLETE_DETAILS:
        facade<AthleteDetailsFacade>().load(subject);
        break;
    case SPORTS_DETAILS:
        facade<SportsDetailsFacade>().load(subject);
        break;
    case ARTICLE_DETAILS:
        facade<ArticleDetailsFacade>().load(subject);
        break;
    default:
        // A page without remote content is entered here, as the others are when their data has come.
        model_.setCurrentState(model_.requestedState());
        dispatch(NavigationEvent(NavigationEvent::REQUESTED_PAGE_DATA_READY,
                                 {.state = model_.currentState(),
                                  .transition = model_.requestedTransition(),
                                  .data = PageData::of(),
                                  .hasPreloader = model_.hasPreloader()}));
    }
}

void RequestPageDataCommand::abandon()
{
    release();
    // No facade has been noted if the other page comes within the 500 ms delay, so there is no
    // load to drop and only the preloader has to go.
    if (dropLoad_) {
        dropLoad_();
    }
    dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
}

} // namespace korvessa
