#pragma once

#include "platform/events/Event.h"

namespace korvessa {

/// Application-wide signals without a payload.
struct VLTEvent : EventOf<VLTEvent> {
    static constexpr Type INIT_APP_START{"INIT_APP_START"};
    static constexpr Type APPLICATION_CSS_READY{"APPLICATION_CSS_READY"};
    /// The last start-up step is done.
    static constexpr Type APPLICATION_READY{"APPLICATION_READY"};
    static constexpr Type CREATE_APPLICATION_PRELOADER{"CREATE_APPLICATION_PRELOADER"};
    /// These two reach the bus from any display object on the stage.
    static constexpr Type SHOW_PRELOADER{"SHOW_PRELOADER"};
    static constexpr Type HIDE_PRELOADER{"HIDE_PRELOADER"};
    /// The stage has a new size, and the screen metrics have taken it in.
    static constexpr Type STAGE_RESIZE{"STAGE_RESIZE"};

    using EventOf::EventOf;
};

} // namespace korvessa
