#pragma once

#include "app/controller/events/AlertEvent.h"
#include "platform/native/System.h"

namespace korvessa {

/// The alert for a start that cannot go on because `what` is unreadable. Its one button ends the app.
inline AlertEvent startupFailure(const QString& what)
{
    return AlertEvent(AlertEvent::SHOW_ALERT,
                      {.title = "Team Arvania cannot start",
                       .message = what + " could not be read. Please install the app again.",
                       .btn1Label = "Quit",
                       .btn1Callback = System::exit});
}

} // namespace korvessa
