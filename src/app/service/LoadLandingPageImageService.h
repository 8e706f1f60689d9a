#pragma once

#include "platform/events/EventDispatcher.h"

#include <QImage>
#include <QString>

namespace korvessa {

/// The day's photo has been loaded, or has failed to.
struct LandingPageImageEvent : EventOf<LandingPageImageEvent> {
    static constexpr Type COMPLETE{"COMPLETE"};

    using EventOf::EventOf;

    QImage bd; ///< Always empty: the photo goes to the backdrop model instead.
};

/// Makes the day's photo the shared backdrop. When the photo does not load, the backdrop stays as it is.
/// Either way the event that ends the load carries no bitmap.
class LoadLandingPageImageService final : public EventDispatcher {
public:
    /// Ends, later, in `LandingPageImageEvent::COMPLETE` on this object.
    void loadImage(const QString& address);

private:
    Subscription load_;
};

} // namespace korvessa
