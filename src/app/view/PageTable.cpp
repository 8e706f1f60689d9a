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

template <class Page, class PageViewMediator>
void PageTable::add(std::initializer_list<ApplicationStates> states)
{
    mediators_.map<Page, PageViewMediator>();
    for (const ApplicationStates state : states) {
        factories_[state] = []() -> std::shared_ptr<PageView> { return std::make_shared<Page>(); };
    }
}

PageTable::PageTable(MediatorMap& mediators) : mediators_(mediators)
{
    using enum ApplicationStates;
    add<LandingPageView, LandingPageViewMediator>({LANDING});
    add<SportsListingPageView, SportsListingPageViewMediator>({SPORTS_LISTING});
    add<AthleteListingPageView, AthleteListingPageViewMediator>({ATHLETES_LISTING});
    add<AthleteSearchPageView, AthleteSearchPageViewMediator>({ATHLETE_SEARCH});
    add<MyTeamArvaniaPageView, MyTeamArvaniaPageViewMediator>({MY_TEAM_ARVANIA, SEARCH_RESULTS});
    add<AppSearchPageView, AppSearchPageViewMediator>({APP_SEARCH});
    add<DetailsPageView, DetailsPageViewMediator>({SPORTS_DETAILS, ATHLETE_DETAILS, ARTICLE_DETAILS});
    add<GalleryPageView, GalleryPageViewMediator>({GALLERY, PHOTO_GALLERY, VIDEO_GALLERY});
    add<EventsPageView, EventsPageViewMediator>({EVENTS_SCHEDULE});
    add<SettingsPageView, SettingsPageViewMediator>({SETTINGS});
    add<TeamArvaniaShopPageView, TeamArvaniaShopPageViewMediator>({TEAM_ARVANIA_SHOP});
    add<DonatePageView, DonatePageViewMediator>({DONATE});
    add<SocialDetailsPageView, SocialDetailsPageViewMediator>(
        {TWITTER_DETAILS, TWITTER_SHARE, FACEBOOK_DETAILS, FACEBOOK_SHARE});
    add<FacebookAuthPageView, FacebookAuthPageViewMediator>({FACEBOOK_AUTH});
    add<TwitterAuthPageView, TwitterAuthPageViewMediator>({TWITTER_AUTH});
}

} // namespace korvessa
