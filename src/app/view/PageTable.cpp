/*
 * Holds the one list that ties page classes, their mediators and the application states together,
 * and walks it for two purposes. The constructor turns each row's states into factories that
 * `create` later calls, while `mapMediators` hands each row's two classes to the mediator map.
 * Both go through `eachPage`, so a row added there reaches both.
 */
#include "app/view/PageTable.h"

#include "app/view/AppSearchPageView.h"
#include "app/view/AthleteListingPageView.h"
#include "app/view/AthleteSearchPageViewMediator.h"
#include "app/view/DetailsPageViewMediator.h"
#include "app/view/EventsPageViewMediator.h"
#include "app/view/FacebookAuthPageViewMediator.h"
#include "app/view/GalleryPageViewMediator.h"
#include "app/view/LandingPageViewMediator.h"
#include "app/view/MyTeamArvaniaPageViewMediator.h"
#include "app/view/PromoPageViewMediator.h"
#include "app/view/SettingsPageViewMediator.h"
#include "app/view/SocialDetailsPageViewMediator.h"
#include "app/view/SportsListingPageView.h"
#include "app/view/TwitterAuthPageViewMediator.h"

namespace korvessa {

// The rows carry types, which an ordinary container cannot hold, so each is passed as template
// arguments to the visitor's call operator. The type of `visit` is a template parameter, hence the
// `template` keyword in the calls.
template <class Visit>
void PageTable::eachPage(const Visit& visit)
{
    using enum ApplicationStates;
    visit.template operator()<LandingPageView, LandingPageViewMediator>({LANDING});
    visit.template operator()<SportsListingPageView, SportsListingPageViewMediator>({SPORTS_LISTING});
    visit.template operator()<AthleteListingPageView, AthleteListingPageViewMediator>({ATHLETES_LISTING});
    visit.template operator()<AthleteSearchPageView, AthleteSearchPageViewMediator>({ATHLETE_SEARCH});
    visit.template operator()<MyTeamArvaniaPageView, MyTeamArvaniaPageViewMediator>(
        {MY_TEAM_ARVANIA, SEARCH_RESULTS});
    visit.template operator()<AppSearchPageView, AppSearchPageViewMediator>({APP_SEARCH});
    visit.template operator()<DetailsPageView, DetailsPageViewMediator>(
        {SPORTS_DETAILS, ATHLETE_DETAILS, ARTICLE_DETAILS});
    visit.template operator()<GalleryPageView, GalleryPageViewMediator>(
        {GALLERY, PHOTO_GALLERY, VIDEO_GALLERY});
    visit.template operator()<EventsPageView, EventsPageViewMediator>({EVENTS_SCHEDULE});
    visit.template operator()<SettingsPageView, SettingsPageViewMediator>({SETTINGS});
    // This row and the next name two aliases of one mediator class, yet each page class still gets
    // its own mapping.
    visit.template operator()<TeamArvaniaShopPageView, TeamArvaniaShopPageViewMediator>({TEAM_ARVANIA_SHOP});
    visit.template operator()<DonatePageView, DonatePageViewMediator>({DONATE});
    visit.template operator()<SocialDetailsPageView, SocialDetailsPageViewMediator>(
        {TWITTER_DETAILS, TWITTER_SHARE, FACEBOOK_DETAILS, FACEBOOK_SHARE});
    visit.template operator()<FacebookAuthPageView, FacebookAuthPageViewMediator>({FACEBOOK_AUTH});
    visit.template operator()<TwitterAuthPageView, TwitterAuthPageViewMediator>({TWITTER_AUTH});
}

PageTable::PageTable()
{
    eachPage([this]<class Page, class PageViewMediator>(std::initializer_list<ApplicationStates> states) {
        for (const ApplicationStates state : states) {
            // The lambda captures nothing, so it converts to the plain function pointer that the
            // map stores; its return type must match that pointer's. A state listed in two rows
            // would keep the later row's page.
            factories_[state] = []() -> std::shared_ptr<PageView> { return std::make_shared<Page>(); };
        }
    });
}

void PageTable::mapMediators(MediatorMap& mediators)
{
    // The states are ignored here: `DetailsPageView` serves three of them but is mapped once.
    eachPage([&mediators]<class Page, class PageViewMediator>(std::initializer_list<ApplicationStates>) {
        mediators.map<Page, PageViewMediator>();
    });
}

} // namespace korvessa
