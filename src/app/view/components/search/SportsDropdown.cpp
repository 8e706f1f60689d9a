/*
 * Lists sports in two sorted sections over a panel and tracks which row is selected. The
 * constructor builds the rows, finds the starting one and scrolls to it; from then on, clicks in
 * the list drive the selection. Indexes count the divider as a row. Showing and hiding only
 * attaches or detaches the object, which is how its state lasts.
 */
#include "app/view/components/search/SportsDropdown.h"

#include "app/util/ScreenUtils.h"
#include "content/vo/NGB.h"
#include "platform/display/Artwork.h"

#include <algorithm>

namespace korvessa {
namespace {

// In dp.
constexpr QRectF kListArea(14, 27, 288, 382);
constexpr double kRowHeight = 50;

/// Never shown: it sorts the divider ahead of the names in its section.
constexpr auto kDividerLabel = "A1";

// Sorts each section by label and joins them. Archery, Judo and the Parasolara sport Boccia give
// All Sports, Archery, Judo, the divider, Boccia. The divider is there even when no Parasolara
// sport follows.
std::vector<SportsDropdownItem> rowsFor(const QList<NGB>& ngbs, bool hasAllSportsFilter)
{
    std::vector<SportsDropdownItem> solara;
    std::vector<SportsDropdownItem> parasolara{{kDividerLabel, SportsDropdownItem::kDividerId}};
    if (hasAllSportsFilter) {
        solara.push_back({.label = SportsDropdown::kAllSports});
    }
    for (const NGB& ngb : ngbs) {
        (ngb.parasolara ? parasolara : solara).push_back({ngb.title, ngb.id});
    }
    std::ranges::stable_sort(solara, {}, &SportsDropdownItem::label);
    std::ranges::stable_sort(parasolara, {}, &SportsDropdownItem::label);
    solara.insert(solara.end(), parasolara.begin(), parasolara.end());
    return solara;
}

} // namespace

SportsDropdown::SportsDropdown(bool hasAllSportsFilter, const QList<NGB>& ngbs, const QString& currentNgbId)
    : panel_(add<Artwork>("SportsDropdownBg", ScreenUtils::dpiScale())),
      list_(add<SportsList>(ScrollDirection::Vertical, dp(kRowHeight))),
      dropDownListWidth_(panel_->width())
{
    list_->moveTo(dp(kListArea.x()), dp(kListArea.y()));
    list_->setSize(dp(kListArea.width()), dp(kListArea.height()));
    list_->setItems(rowsFor(ngbs, hasAllSportsFilter));

    const auto& rows = list_->items();
    const auto current = std::ranges::find(rows, currentNgbId, &SportsDropdownItem::id);
    // The "All Sports" row has an empty id too, so an empty id is not treated as a match; index 0
    // stands instead.
    if (!currentNgbId.isEmpty() && current != rows.end()) {
        selectedIndex_ = static_cast<int>(current - rows.begin());
    }
    list_->setSelectedIndex(selectedIndex_);
    list_->scrollToIndex(selectedIndex_);

    listen(*list_, Pick::ITEM_CLICKED, [this](Pick& pick) {
        // A tap on the row already selected ends here: the event is stopped, the selection is set
        // again and nothing is passed on.
        if (pick.index == selectedIndex_) {
            pick.stopImmediatePropagation();
            pick.preventDefault();
            list_->setSelectedIndex(selectedIndex_);
            return;
        }
        dispatch(Pick(pick));
        selectedItem_ = pick.data;
        selectedIndex_ = pick.index;
    });
}

void SportsDropdown::resetHeight()
{
    list_->setHeight(dp(kListArea.height()));
}

void SportsDropdown::setListViewportHeight(double height)
{
    // The list starts 27 dp below the top, so a height of 400 at one pixel per dp leaves it 373.
    // The panel keeps its size.
    list_->setHeight(height - dp(kListArea.y()));
}

void SportsDropdown::toggleIn(Sprite& host)
{
    if (parent()) {
        removeFromParent();
    } else {
        // The drop-down must be owned by a shared pointer for this call. Its user has to keep one
        // as well, or taking it off the host could destroy it.
        host.addChild(shared_from_this());
    }
}

} // namespace korvessa
