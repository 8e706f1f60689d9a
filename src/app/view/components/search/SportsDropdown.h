#pragma once

#include "app/view/components/search/itemrenders/SportsDropdownCellRenderer.h"
#include "content/vo/NGB.h"
#include "platform/controls/List.h"

#include <optional>

namespace korvessa {

/// The sport picker: the Solara sports by name, a divider, and the Parasolara sports by name. Its user puts
/// it on show and takes it off again; it keeps its selection and its scroll position in between.
///
/// It raises `Pick::ITEM_CLICKED` on itself for a tap on any row but the selected one, which then becomes
/// the selected one. A listener in the capture phase hears the taps on the selected row as well.
class SportsDropdown : public Sprite {
public:
    using Pick = ListEvent<SportsDropdownItem>;

    static constexpr auto kAllSports = "All Sports";

    /// The row of `currentNgbId` starts selected and in view; without such a row, the first.
    explicit SportsDropdown(bool hasAllSportsFilter = true, const QList<NGB>& ngbs = {},
                            const QString& currentNgbId = {});

    /// The panel's width when built, by which a user centres the drop-down.
    double dropDownListWidth() const { return dropDownListWidth_; }
    void setDropDownListWidth(double width) { dropDownListWidth_ = width; }

    /// The row of the last pick that was passed on, read while that pick's event is handled; none before.
    const std::optional<SportsDropdownItem>& selectedItem() const { return selectedItem_; }
    void setSelectedItem(std::optional<SportsDropdownItem> item) { selectedItem_ = std::move(item); }

    /// The height of the panel behind the list.
    double getHeight() const { return panel_->height(); }
    /// Gives the list its full height back.
    void resetHeight();
    /// Shortens the list so that it ends `height` below the drop-down's top.
    void setListViewportHeight(double height);

    /// Puts the drop-down on top of `host`'s children, or takes it off if it is on show.
    void toggleIn(Sprite& host);

private:
    using SportsList = List<SportsDropdownItem, SportsDropdownCellRenderer>;

    DisplayObjectPtr panel_;
    std::shared_ptr<SportsList> list_;
    double dropDownListWidth_;
    std::optional<SportsDropdownItem> selectedItem_;
    int selectedIndex_ = 0;
};

} // namespace korvessa
