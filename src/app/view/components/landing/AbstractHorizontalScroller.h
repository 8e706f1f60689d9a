#pragma once

#include "app/model/Collection.h"
#include "app/model/values/DayDateVO.h"
#include "app/view/components/interfaces/IFluidWidth.h"
#include "app/view/components/landing/ArchiveCacheCellRenderer.h"
#include "platform/controls/List.h"

#include <optional>

namespace korvessa {

/// A row of days that scrolls sideways. A pick is raised on the scroller as `PickEvent::ITEM_CLICKED`, once,
/// and only while the live row is on. Sizes are pixels.
///
/// The first days given, to the constructor or to `activateListData`, are the row's for the scroller's life;
/// later ones are ignored.
class AbstractHorizontalScroller : public Sprite, public IFluidWidth {
public:
    using PickEvent = ListEvent<DayDateVO>;

    static constexpr int kColumnWidth = 140;

    /// With `show`, the live row is on from the start.
    AbstractHorizontalScroller(std::optional<Collection<DayDateVO>> data, int width, int height,
                               int columnWidth = kColumnWidth, bool show = true);

    /// True when the row holds at least one day.
    bool hasData() const { return !list_->items().empty(); }

    /// Fills the row from the days it holds, taking `data` only if it holds none yet, and applies the sizes.
    /// The row opens with the day at `index` centred, or at its start.
    virtual void activateListData(const Collection<DayDateVO>& data, int width, int height,
                                  int columnWidth = kColumnWidth, int index = -1);
    /// Applies the sizes; the days stay.
    virtual void activateList(int width, int height, int columnWidth = kColumnWidth, int index = -1);

    /// Only the width changes.
    void resizeTo(int width, double height = 0) override;

protected:
    RecyclingList& list() const { return *list_; }

    /// Puts the live row on top and passes its picks on; a row already on only comes to the top.
    void showList();
    /// Takes the row off and stops passing its picks on.
    void hideList();

private:
    /// Gives the list the items of the held collection, in order, opening on `centredIndex` where it is one.
    void showItems(int centredIndex = -1);
    void applyListSettings(int width, int height, int columnWidth);

    std::optional<Collection<DayDateVO>> data_;
    std::shared_ptr<List<DayDateVO, ArchiveCacheCellRenderer>> list_;
    Subscription relayingPicks_;
};

} // namespace korvessa
