/*
 * Decides whether a requested page can be shown, updates the page stack to match, and announces
 * the page with REQUESTED_PAGE_READY. A request waits its turn in PageRequestQueue; canShow then
 * checks it, and goBack or goForward changes the stack that the state model keeps. The rest of
 * carryOut works from the top entry, whose local data goes into the event. canShow has to come
 * first, because later steps dereference the state and the stack entries without testing them.
 */
#include "app/controller/RequestPageCommand.h"

#include "app/controller/PageRequestQueue.h"
#include "app/model/PageKeys.h"
#include "app/model/TransitionStatus.h"
#include "app/model/api/ILandingPageModel.h"
#include "app/model/facebook/IUserFacebookModel.h"
#include "app/model/listings/AthleteFilterModel.h"
#include "app/model/twitter/IUserTwitterModel.h"
#include "app/view/PageTable.h"
#include "content/local/LocalData.h"
#include "content/net/facades/GATrackingEvent.h"
#include "content/util/DateText.h"

#include <algorithm>

namespace korvessa {
namespace {

using enum ApplicationStates;
using enum NavigationTransitionTypes;

/// The swipe to the previous day also slides in from the left, but it is a new entry.
bool isBackRequest(const PageRequest& request)
{
    return request.transition == POP || (request.transition == REPLACE_POP && request.state != LANDING);
}

// The rows carry only id, title and parasolara; other fields keep their defaults.
QList<NGB> sportsForDropdown()
{
    QList<NGB> sports;
    for (const NGB& sport : LocalData::api().getNGBs()) {
        NGB& row = sports.emplace_back();
        row.id = sport.id;
        row.title = sport.title;
        row.parasolara = sport.parasolara;
    }
    std::ranges::sort(sports, {}, &NGB::title);
    return sports;
}

PageDataPtr sportData(const NGB& sport)
{
    auto data = PageData::of(sport);
    data->set(PageKeys::ATHLETES, LocalData::api().getAthletesByNGB(sport.id));
    data->set(PageKeys::NGB_ID, sport.id);
    data->set(PageKeys::NGB_NAME, sport.title);
    data->set(PageKeys::EXTERNAL_LINK, sport.website);
    data->set(PageKeys::NGBS, sportsForDropdown());
    // Filled when the sport's content has come.
    data->setNothing(PageKeys::ARTICLES);
    data->setNothing(PageKeys::PHOTOS);
    data->setNothing(PageKeys::VIDEOS);
    return data;
}

} // namespace

void RequestPageCommand::execute(const NavigationEvent& event)
{
    // Raised at once, even when the request has to wait, and lowered below if the page cannot be
    // shown.
    TransitionStatus::api().setIsTransitioning(true);
    detain();
    // The queue holds the request weakly, so it runs only while the command owns this
    // subscription. The event is copied because the turn may come after its dispatch is over.
    own(get<PageRequestQueue>().submit([this, request = PageRequest(event)] {
        release();
        const bool isShown = canShow(request);
        // A refused request announces nothing, so the road stays free and the queue goes on to the
        // next.
        TransitionStatus::api().setIsTransitioning(isShown);
        if (isShown) {
            carryOut(request);
        }
    }));
}

bool RequestPageCommand::canShow(const PageRequest& request) const
{
    if (isBackRequest(request)) {
        // The last entry has nothing under it: with 1 entry the request is refused, with 2 it is
        // carried out.
        return model_.pageData().size() > 1;
    }
    // The sport's id is item 0 of the request and has to be known locally.
    if (request.state == SPORTS_DETAILS &&
        !(request.data && LocalData::api().getNGB(request.data->item<QString>(0)))) {
        return false;
    }
    return request.state && get<PageTable>().contains(*request.state);
}

void RequestPageCommand::carryOut(const PageRequest& request)
{
    NavigationTransitionTypes transition = request.transition;
    if (isBackRequest(request)) {
        transition = goBack(transition);
    } else {
        goForward(request);
    }

    const RequestedPageData top = *model_.getCurrentPageData();
    // Has to precede setCurrentState, which overwrites the state being left. A POP leaves the
    // previous state alone.
    if (transition != POP) {
        model_.setPreviousState(model_.currentState());
    }
    model_.setRequestedTransition(transition);
    model_.setHasPreloader(request.hasPreloader && transition != POP);
    model_.setRequestedState(top.state);
    model_.setCurrentState(top.state);

    // A POP returns to a page object that was kept, so it gets empty data and no preloader.
    NavigationEvent ready(NavigationEvent::REQUESTED_PAGE_READY,
                          {.state = top.state,
                           .transition = transition,
                           .data = transition == POP ? PageData::of() : localData(top),
                           .hasPreloader = model_.hasPreloader()});
    ready.depth = model_.pageData().size();
    // Comes after localData, which sets the requested date that names a landing page view.
    if (transition != POP) {
        trackPageView(*ready.data);
    }
    dispatch(ready);
}

NavigationTransitionTypes RequestPageCommand::goBack(NavigationTransitionTypes asked)
{
    // This is the page gone back to. Its isKept mark is used up below: with it the asked
    // transition stands, without it the answer is REPLACE_POP.
    RequestedPageData& entry = *model_.popPageRequest();
    entry.awaitsData = false;
    // A menu choice in between has dropped the page object, and a `POP` has to build it anew.
    return std::exchange(entry.isKept, false) ? asked : REPLACE_POP;
}

void RequestPageCommand::goForward(const PageRequest& request)
{
    // The pages below lose their mark, so a later way back builds them again.
    if (request.transition == REPLACE_ALL) {
        for (RequestedPageData& entry : model_.pageData()) {
            entry.isKept = false;
        }
    }
    // Only a PUSH marks the covered page as kept, and not while that page still waits for its
    // data; it is then built again on return.
    if (RequestedPageData* covered = model_.getCurrentPageData(); covered && request.transition == PUSH) {
        covered->isKept = !covered->awaitsData;
    }
    // Missing data becomes an empty PageData, because localData dereferences the entry's data.
    model_.pushPageRequest({.state = *request.state, .data = request.data ? request.data : PageData::of()});
}

PageDataPtr RequestPageCommand::localData(const RequestedPageData& entry)
{
    switch (entry.state) {
    case LANDING:
        return landingData(*entry.data);
    case SPORTS_LISTING:
        return PageData::of(LocalData::api().getNGBs());
    case ATHLETES_LISTING:
        return PageData::of(LocalData::api().getAthletes(), injector().share<AthleteFilterModel>());
    case SPORTS_DETAILS:
        return sportData(LocalData::api().getNGB(entry.data->item<QString>(0)).value_or(NGB{}));
    case ARTICLE_DETAILS:
        return PageData::of(entry.data->item<QString>(0));
    case TWITTER_DETAILS:
        entry.data->set(PageKeys::USERS_IMAGE, get<IUserTwitterModel>().userTwitterVO().image);
        return entry.data;
    case FACEBOOK_DETAILS:
        entry.data->set(PageKeys::USERS_IMAGE, get<IUserFacebookModel>().userFacebookVO().image);
        return entry.data;
    default:
        return entry.data;
    }
}

PageDataPtr RequestPageCommand::landingData(const PageData& request)
{
    auto& landing = get<ILandingPageModel>();
    const LandingDays& days = landing.collection();
    // The date is optional; without it today's date in the games year is the one looked up.
    const QDate* asked = request.at<QDate>(0);
    const QDate date = days.nearest(asked ? *asked : DateText::todayInGamesYear());
    landing.setRequestedDate(date);

    const LandingPageVO day = days.find(date).value_or(LandingPageVO{});
    const auto today = days.find(landing.todaysDate());
    // The days up to and including today: an index of 4 gives the first 5. When today is not in
    // the collection, all days are given.
    const QList<LandingPageVO> archive = today ? days.all().first(today->index + 1) : days.all();

    auto data = PageData::of(day.day, day.ngbName, day.ngbID, archive);
    data->set(PageKeys::REQUESTED_DATE, date);
    data->set(PageKeys::CURRENT_INDEX, day.index);
    return data;
}

void RequestPageCommand::trackPageView(const PageData& local)
{
    // carryOut has already made the new page's state the current one. A sport is tracked under its
    // own name.
    switch (model_.currentState()) {
    case SPORTS_DETAILS:
        dispatch(GATrackingEvent(local.value(PageKeys::NGB_NAME)));
        break;
    case LANDING:
    case SPORTS_LISTING:
    case ATHLETES_LISTING:
    case EVENTS_SCHEDULE:
    case TEAM_ARVANIA_SHOP:
    case SETTINGS:
    case DONATE:
        dispatch(GATrackingEvent());
        break;
    default:
        break; // The others are named when their data is asked for or has come, or not at all.
    }
}

} // namespace korvessa
