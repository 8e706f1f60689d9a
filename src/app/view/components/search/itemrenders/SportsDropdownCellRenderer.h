#pragma once

#include "platform/controls/RecyclingList.h"

namespace korvessa {

class TextField;

/// A row of the sports drop-down.
struct SportsDropdownItem {
    /// The id of the row that heads the Parasolara sports.
    static constexpr auto kDividerId = "SECTION_DIVIDER";

    QString label;
    QString id; ///< empty for "All Sports"
};

/// Shows a sport's pictogram and name, or the divider, which cannot be picked.
class SportsDropdownCellRenderer : public ListCell {
public:
    SportsDropdownCellRenderer();

    /// Shows a row anew, since the list hands its cells one row after another.
    void setData(const SportsDropdownItem& item);
    /// Places the rule along the foot of the row, and the label.
    void draw();
    /// Shades the row while it is pressed or selected.
    void setState(State state) override;

private:
    std::shared_ptr<Shape> line_;
    std::shared_ptr<TextField> label_;
    DisplayObjectPtr icon_;
};

} // namespace korvessa
