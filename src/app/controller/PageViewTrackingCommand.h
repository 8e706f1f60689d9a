#pragma once

#include "content/net/facades/GATrackingEvent.h"
#include "platform/mvc/Command.h"

namespace korvessa {

/// Names a page view after the system, the device class, the current state and the path, and reports it.
class PageViewTrackingCommand final : public Command {
public:
    using Command::Command;

    void execute(const GATrackingEvent& event);
};

} // namespace korvessa
