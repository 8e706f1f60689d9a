#pragma once

#include "app/model/schedule/EventScheduleCollection.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// One event of the schedule, above a dotted rule: two columns in portrait, three in landscape.
class EventScheduleListingItem final : public Sprite {
public:
    EventScheduleListingItem();

    /// The event that the row shows. Setting it fills the row and lays it out, so that `listingHeight` is
    /// known at once.
    const EventListingVO& eventData() const { return eventData_; }
    void setEventData(const EventListingVO& eventData);

    /// Lays the row out for the screen, inside the side margin.
    void onStageResize();
    /// The height up to the rule.
    double listingHeight() const { return rule_->y(); }

private:
    std::shared_ptr<TextField> addText();

    EventListingVO eventData_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TextField> discipline_;
    std::shared_ptr<TextField> date_;
    std::shared_ptr<TextField> venue_;
    DisplayObjectPtr venueIcon_;
    DisplayObjectPtr rule_;
};

/// The dotted rule of the schedule page; it takes its length from `setWidth`.
DisplayObjectPtr makeScheduleRule();

} // namespace korvessa
