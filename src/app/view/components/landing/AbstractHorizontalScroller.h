#pragma once

#include "app/model/Collection.h"
#include "app/model/values/DayDateVO.h"
#include "app/view/components/interfaces/IFluidWidth.h"
#include "app/view/components/landing/ArchiveCacheCellRenderer.h"
#include "platform/controls/List.h"

namespace korvessa {

/// A row of days that scrolls sideways. A pick is raised on the scroller as `PickEvent::ITEM_CLICKED`.
class AbstractHorizontalScroller : public Sprite, public IFluidWidth {
public:
    using PickEvent = ListEvent<DayDateVO>;

    bool hasData() const { return !list_->items().empty(); }

    /// Fills the row, unless it has its days already, and activates it.
    void activateListData(const Collection<DayDateVO>& days, int index);
    /// Selects the day at `index` and scrolls to it. Beyond the row it selects nothing.
    virtual void activateList(int index);

    /// Only the width changes.
    void resizeTo(int width, double height = 0) override;

protected:
    /// The sizes are pixels.
    AbstractHorizontalScroller(int width, int height, int columnWidth);

    RecyclingList& list() const { return *list_; }
    void showList() { addChild(list_); }
    void hideList() { list_->removeFromParent(); }

private:
    std::shared_ptr<List<DayDateVO, ArchiveCacheCellRenderer>> list_;
};

} // namespace korvessa
