/*
 * Turns a state into its name by using the enumerator's value as an index, so the table must
 * follow the order of the enum: SPORTS_DETAILS is 5 and reads the sixth entry.
 */
#include "app/model/ApplicationStates.h"

#include <array>

namespace korvessa {

QString nameOf(ApplicationStates state)
{
    static constexpr std::array kNames{
        "SPLASH",           "LANDING",         "MY_TEAM_ARVANIA", "SPORTS_LISTING",  "ATHLETES_LISTING",
        "SPORTS_DETAILS",   "ATHLETE_DETAILS", "ARTICLE_DETAILS", "EVENTS_SCHEDULE", "TEAM_ARVANIA_SHOP",
        "DONATE",           "APP_SEARCH",      "ATHLETE_SEARCH",  "TWITTER_DETAILS", "TWITTER_SHARE",
        "FACEBOOK_DETAILS", "FACEBOOK_SHARE",  "GALLERY",         "PHOTO_GALLERY",   "VIDEO_GALLERY",
        "SETTINGS",         "FACEBOOK_AUTH",   "TWITTER_AUTH",    "SEARCH_RESULTS",  "EXTERNAL_LINK"};
    // Compares the count, not the order, and relies on EXTERNAL_LINK being the last state.
    static_assert(kNames.size() == static_cast<std::size_t>(ApplicationStates::EXTERNAL_LINK) + 1);
    return kNames.at(static_cast<std::size_t>(state));
}

} // namespace korvessa
