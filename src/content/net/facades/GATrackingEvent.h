#pragma once

#include "platform/events/Event.h"

#include <QString>

#include <utility>

namespace korvessa {

/// Asks for a page view to be recorded; `path` is appended to the page's name.
struct GATrackingEvent : EventOf<GATrackingEvent> {
    static constexpr Type TRACK{"TRACK"};

    explicit GATrackingEvent(QString trackedPath = {}, Bubbles bubbles = Bubbles::No)
        : EventOf(TRACK, bubbles), path(std::move(trackedPath))
    {
    }
    explicit GATrackingEvent(Type type, Bubbles bubbles = Bubbles::No, Cancelable cancelable = Cancelable::No,
                             QString trackedPath = {})
        : EventOf(type, bubbles, cancelable), path(std::move(trackedPath))
    {
    }

    QString path;
};

} // namespace korvessa
