#pragma once

#include "app/view/SnapshotPageView.h"

namespace korvessa {

class EventScheduleListingItem;
class SubNavigationView;
class TextField;

/// The schedule of the trials. It slides in with its heading and intro, and gets its rows afterwards.
/// All that scrolls but the intro, which has a link, is one bitmap: the shared backdrop.
class EventsPageView final : public SnapshotPageView {
public:
    EventsPageView();

    void destroy() override;

private:
    void build() override;
    void willEnter() override;
    void layOut() override;
    void didEnter() override;

    /// The canvas shows the content, and 60 dp of the page's colour below it.
    void drawCanvas();

    std::shared_ptr<SubNavigationView> bar_;
    /// Never on the stage: it is drawn into the canvas.
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    DisplayObjectPtr gradient_;
    DisplayObjectPtr rule_;
    std::shared_ptr<TextField> heading_;
    DisplayObjectPtr spacer_;
    std::vector<std::shared_ptr<EventScheduleListingItem>> rows_;
    std::shared_ptr<Sprite> canvasWrapper_ = std::make_shared<Sprite>();
    std::shared_ptr<Bitmap> canvas_ = canvasWrapper_->add<Bitmap>();
    std::shared_ptr<TextField> intro_;
};

} // namespace korvessa
