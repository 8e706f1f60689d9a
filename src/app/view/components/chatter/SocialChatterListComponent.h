#pragma once

#include "app/model/Collection.h"
#include "app/model/SocialItem.h"
#include "app/view/components/interfaces/IFluidWidth.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class SocialChatterListItem;

struct ChatterEvent : EventOf<ChatterEvent> {
    /// A list has gone over to showing all its rows, and is higher than it was. It bubbles.
    static constexpr Type EXPANDED{"EXPANDED"};

    using EventOf::EventOf;
};

/// Tweets or wall posts, one row below the other; the first item says which, and so which logo the list
/// shows and which page its rows open. On a phone it has a "view all" button. It gives its rows no tap
/// handling of its own: whoever holds it may set a `rowAction`.
class SocialChatterListComponent : public Sprite, public IFluidWidth {
public:
    explicit SocialChatterListComponent(const Collection<TweetVO>& tweets, bool singleItemMode = false,
                                        bool withLogo = true);
    explicit SocialChatterListComponent(const Collection<StatusVO>& posts, bool singleItemMode = false,
                                        bool withLogo = true);

    void resizeTo(int width, double height = 0) override;

    const Collection<SocialItem>& data() const { return data_; }
    /// Builds the rows of the items anew, one only in single-item mode, and lays them out at the last width.
    void setData(Collection<SocialItem> items);

    /// Set once the view-all button has been pressed.
    bool viewingAll() const { return viewingAll_; }
    void setViewingAll(bool viewingAll) { viewingAll_ = viewingAll; }
    /// Only the first item gets a row.
    bool singleItemMode() const { return singleItemMode_; }
    void setSingleItemMode(bool singleItemMode) { singleItemMode_ = singleItemMode; }

    /// Holds the list's logo, at its top left; empty when the list has none.
    Sprite& logoHolder() const { return *logoHolder_; }

    /// What a tap on a row does, for every row, also those built later; without it the rows take no taps.
    /// A press is given up only by a move of more than 5 pixels up or down, so a finger may slide off a
    /// row sideways and come back. Set it once.
    void setRowAction(std::function<void(SocialChatterListItem&)> action);

    /// The rows' own heights together, without the gaps between them.
    double rowsHeight() const;

private:
    SocialChatterListComponent(Collection<SocialItem> items, bool singleItemMode, bool withLogo);

    /// Gives a row to each of the first `count` items that has none.
    void buildRows(qsizetype count);
    void armRow(SocialChatterListItem& row);
    void viewAll();

    Collection<SocialItem> data_;
    bool singleItemMode_;
    bool viewingAll_ = false;
    std::shared_ptr<Sprite> logoHolder_;
    std::function<void(SocialChatterListItem&)> rowAction_;
    std::vector<std::shared_ptr<SocialChatterListItem>> rows_;
    std::shared_ptr<Sprite> viewAllButton_;
    double headingHeight_ = 0;
    int width_ = 0;
};

} // namespace korvessa
