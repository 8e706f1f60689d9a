#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// The button that leads to the event schedule, with a margin below its face. It is scaled for the screen's
/// density, takes touches as one piece and does nothing by itself.
class AthleteListingEventCalendarButton : public Sprite {
public:
    enum class Face { Filled, Transparent };

    explicit AthleteListingEventCalendarButton(Face face = Face::Filled);
};

} // namespace korvessa
