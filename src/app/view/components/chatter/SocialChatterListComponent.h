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

struct ChatterListOptions {
    /// Only the first item gets a row, until "view all" is pressed.
    bool singleItemMode = false;
    bool hasLogo = true;
    /// Without it the rows do not react to touches.
    std::function<void(const SocialItem&)> onRowTapped;
};

/// Tweets or wall posts, one row below the other. On a phone it has a "view all" button.
class SocialChatterListComponent : public Sprite, public IFluidWidth {
public:
    explicit SocialChatterListComponent(const Collection<TweetVO>& tweets, ChatterListOptions options = {});
    explicit SocialChatterListComponent(const Collection<StatusVO>& posts, ChatterListOptions options = {});

    void resizeTo(int width, double height = 0) override;

private:
    SocialChatterListComponent(std::vector<SocialItem> items, const QString& logo,
                               ChatterListOptions options);

    /// Gives a row to each of the first `count` items that has none.
    void buildRows(std::size_t count);
    void viewAll();

    std::vector<SocialItem> items_;
    std::function<void(const SocialItem&)> onRowTapped_;
    std::vector<std::shared_ptr<SocialChatterListItem>> rows_;
    std::shared_ptr<Sprite> viewAllButton_;
    double headingHeight_ = 0;
    int width_ = 0;
};

} // namespace korvessa
