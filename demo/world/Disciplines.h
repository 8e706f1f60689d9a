#pragma once

#include <QString>

#include <cstdint>

namespace korvessa::demo {

enum class Venue : std::uint8_t { Water, Pool, Track, Field, Road, Hall };

/// What the demo's writers and painters know about a sport beyond its entry in the configuration.
struct Discipline {
    const char* title = "";
    const char* pictogram = "TrackAndFieldIcon";
    Venue venue = Venue::Field;
    /// Fits into "the ... at the Games".
    const char* event = "competition";
};

/// A sport that is not known here gets the defaults.
Discipline disciplineOf(const QString& title);

} // namespace korvessa::demo
