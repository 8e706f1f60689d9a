#pragma once

#include <QString>

namespace korvessa {

/// What a page shows. The states key the page table, the page stack and the page-view names.
enum class ApplicationStates {
    SPLASH,
    LANDING,
    MY_TEAM_ARVANIA, ///< the latest news
    SPORTS_LISTING,
    ATHLETES_LISTING,
    SPORTS_DETAILS,
    ATHLETE_DETAILS,
    ARTICLE_DETAILS,
    EVENTS_SCHEDULE,
    TEAM_ARVANIA_SHOP,
    DONATE,
    APP_SEARCH,
    ATHLETE_SEARCH,
    TWITTER_DETAILS, ///< writing a reply
    TWITTER_SHARE,
    FACEBOOK_DETAILS, ///< writing a comment or a cheer
    FACEBOOK_SHARE,
    GALLERY,
    PHOTO_GALLERY,
    VIDEO_GALLERY,
    SETTINGS,
    FACEBOOK_AUTH,
    TWITTER_AUTH,
    SEARCH_RESULTS,
    EXTERNAL_LINK, ///< no page: the state of a tile that opens a sport's web site
};

/// The state's name as it is written above.
QString nameOf(ApplicationStates state);

} // namespace korvessa
