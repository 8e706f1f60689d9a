#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "content/local/LocalData.h"
#include "demo/world/Newsroom.h"
#include "demo/world/Roster.h"

/// Requests for the details pages of the demo server's records, by their numbers. The app must have started.
namespace korvessa {

inline LightweightAthlete syncedAthlete(int number)
{
    const QList<LightweightAthlete> athletes = LocalData::api().getAthletes();
    return *std::ranges::find(athletes, demo::Athlete{.number = number}.id(), &LightweightAthlete::id);
}

inline PageRequest demoAthlete(int number)
{
    const LightweightAthlete athlete = syncedAthlete(number);
    return {.state = ApplicationStates::ATHLETE_DETAILS,
            .data = PageData::of(athlete.id, QString(athlete.firstName + ' ' + athlete.lastName))};
}

/// The sport of the athlete with this number.
inline PageRequest demoSport(int number)
{
    return {.state = ApplicationStates::SPORTS_DETAILS, .data = PageData::of(syncedAthlete(number).ngb.id)};
}

inline PageRequest demoArticle(int number)
{
    return {.state = ApplicationStates::ARTICLE_DETAILS,
            .data = PageData::of(demo::Article{.number = number}.id())};
}

} // namespace korvessa
