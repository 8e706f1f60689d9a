/*
 * Carries a new loading text to the splash page as an event.
 */
#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace korvessa {

/// Replaces the splash page's loading text.
struct SplashScreenEvent : EventOf<SplashScreenEvent> {
    static constexpr Type UPDATE{"UPDATE"};

    // The short form for senders that have only a text: the type is always UPDATE, and the event
    // does not bubble.
    explicit SplashScreenEvent(QString text) : EventOf(UPDATE), message(std::move(text)) {}
    explicit SplashScreenEvent(Type type, Bubbles bubbles = Bubbles::No,
                               Cancelable cancelable = Cancelable::No, QString text = {})
        : EventOf(type, bubbles, cancelable), message(std::move(text))
    {
    }

    QString message;
};

} // namespace korvessa
