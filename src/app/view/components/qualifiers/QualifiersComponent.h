#pragma once

#include "app/model/Collection.h"
#include "app/view/components/interfaces/IFluidWidth.h"
#include "app/view/components/qualifiers/QualifiersHolder.h"

namespace korvessa {

/// A sport's "Qualifiers": a page of as many thumbs as fit the width, turned by two arrows or a swipe, and a
/// button to the athlete listing. Without qualifiers it offers the event schedule instead.
///
/// Its page requests bubble. It turns on swipe gestures when it comes on to the stage.
class QualifiersComponent : public Sprite, public IFluidWidth {
public:
    /// `width` is the host's at this moment; the layout waits for `resizeTo`.
    QualifiersComponent(const Collection<QualifierVO>& qualifiers, int width);

    /// `width` is the host's whole width; the carousel allows for the margin at which it is placed. A tablet
    /// builds the page shown anew for the width; a phone keeps its one item, its arrows and its thumbs.
    void resizeTo(int width, double height = 0) override;

private:
    using Direction = QualifiersHolder::Direction;

    void addCarousel(double y);
    std::shared_ptr<Sprite> addArrow(Direction direction);

    void move(Direction direction);
    bool canMove(Direction direction) const;
    void showArrows();
    void enableArrows(bool areEnabled);
    /// The items of the page shown, in a list made anew for every page build: all of them when they are
    /// fewer than a page holds.
    QualifiersHolder::Page page() const
    {
        return QualifiersHolder::Page(
            qualifiers_.size() < visibleCount_ ? qualifiers_ : qualifiers_.mid(leftIndex_, visibleCount_),
            "qualifierspage");
    }

    QList<std::shared_ptr<QualifierVO>> qualifiers_;
    int leftIndex_ = 0;
    int visibleCount_ = 1;
    Direction direction_ = Direction::Right;
    std::shared_ptr<Sprite> viewAllButton_ = add<Sprite>();
    std::shared_ptr<QualifiersHolder> holder_;
    std::shared_ptr<Sprite> leftArrow_;
    std::shared_ptr<Sprite> rightArrow_;
    std::shared_ptr<Sprite> scheduleButton_;
};

} // namespace korvessa
