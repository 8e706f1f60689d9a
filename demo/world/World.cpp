/*
 * Builds the demo world in one go: the configuration first, then articles and athletes, which are
 * both made from the configuration's sports.
 */
#include "demo/world/World.h"

namespace korvessa::demo {

// Members are initialised in the order of their declaration, so `configuration_` is loaded before
// `sports()` is read. The load takes `origin_`, since `origin` has been moved from by then.
World::World(QString origin, int athleteCount, int dayCount)
    : origin_(std::move(origin)),
      configuration_(Configuration::load(origin_, dayCount)),
      articles_(writeArticles(sports()))
{
    athletes_.reserve(static_cast<size_t>(athleteCount));
    for (int number = 0; number < athleteCount; ++number) {
        athletes_.push_back(inventAthlete(number, sports()));
    }
}

} // namespace korvessa::demo
