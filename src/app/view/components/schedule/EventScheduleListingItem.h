#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;
struct EventListingVO;

/// One event of the schedule, above a dotted rule: two columns in portrait, three in landscape.
class EventScheduleListingItem final : public Sprite {
public:
    explicit EventScheduleListingItem(const EventListingVO& eventData);

    /// Lays the row out for the screen, inside the side margin.
    void onStageResize();
    /// The height up to the rule.
    double listingHeight() const { return rule_->y(); }

private:
    std::shared_ptr<TextField> addText(const QString& style, const QString& text);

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
