#pragma once

#include "platform/events/EventDispatcher.h"

#include <QString>

namespace korvessa {

/// The day's photo has been loaded, or has failed to.
struct LandingPageImageEvent : EventOf<LandingPageImageEvent> {
    static constexpr Type COMPLETE{"COMPLETE"};

    using EventOf::EventOf;
};

/// Makes the day's photo the shared backdrop. When the photo does not load, the backdrop stays as it is.
class LoadLandingPageImageService final : public EventDispatcher {
public:
    /// Ends, later, in `LandingPageImageEvent::COMPLETE` on this object.
    void loadImage(const QString& address);

private:
    Subscription load_;
};

} // namespace korvessa
