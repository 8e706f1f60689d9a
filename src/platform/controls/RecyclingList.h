#pragma once

#include "platform/controls/ScrollPane.h"

#include <map>

namespace korvessa {

/// One visible row or column of a list, used again for other items as the list scrolls.
/// A cell whose touches are turned off cannot be picked.
class ListCell : public Sprite {
public:
    enum class State { Up, Down, Selected, Disabled };

    /// Called after the cell has been given its item, and whenever its state changes.
    virtual void setState(State state) = 0;

    /// The room that the list gives this cell; valid from its first item on.
    QSizeF cellSize() const { return cellSize_; }

private:
    friend class RecyclingList;

    QSizeF cellSize_;
    int index_ = -1;
};

/// The part of `List` that knows items only by their index. Only the items in view have cells.
class RecyclingList : public ScrollPane {
public:
    /// -1 when nothing is selected; an index beyond the items selects nothing.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    /// Centres the item, as far as the range allows.
    void scrollToIndex(int index);

    /// The height of a row, or the width of a column; the cells in view are placed again for a new one.
    double cellLength() const { return cellLength_; }
    void setCellLength(double length);

protected:
    /// `cellLength` is the height of a row, or the width of a column.
    RecyclingList(ScrollDirection direction, double cellLength);

    virtual int itemCount() const = 0;
    virtual std::shared_ptr<ListCell> makeCell() const = 0;
    virtual void showItem(ListCell& cell, int index) const = 0;
    virtual void itemClicked(int index) = 0;

    /// To be called after the items have changed. Clears the selection and shows the start, or the place
    /// where `centredIndex` is centred, so that the cells of no other place are filled first.
    void reload(int centredIndex = -1);

private:
    double contentLength() const override { return itemCount() * cellLength_; }
    void viewChanged() override;
    double centredOffset(int index) const;

    std::shared_ptr<ListCell> spareCell();
    void showState(ListCell& cell, bool isPressed = false) const;

    double cellLength_;
    int selectedIndex_ = -1;
    std::map<int, std::shared_ptr<ListCell>> shown_;
    std::vector<std::shared_ptr<ListCell>> spare_;
};

} // namespace korvessa
