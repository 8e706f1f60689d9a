#pragma once

#include "platform/events/Event.h"

#include <QStringList>

namespace korvessa {

struct FavoriteEvent : EventOf<FavoriteEvent> {
    /// The favourite button has been switched.
    static constexpr Type SAVE_TAGS{"SAVE_TAGS"};

    using EventOf::EventOf;

    QStringList tags;
};

} // namespace korvessa
