#pragma once

#include "app/model/Collection.h"
#include "app/model/values/QualifierVO.h"
#include "app/view/components/interfaces/IFluidWidth.h"
#include "platform/display/Sprite.h"

#include <QList>

#include <deque>

namespace korvessa {

class QualifierItem;

/// What the carousel's rows tell the carousel. None bubbles.
struct QualifiersEvent : EventOf<QualifiersEvent> {
    /// A page has been built into the row off the screen, ready to slide in.
    static constexpr Type QUALIFIERS_ADDED{"qualifiers_added"};
    /// A slide has ended, and the new page is the one shown.
    static constexpr Type QUALIFIERS_MOVED{"qualifiers_moved"};
    /// The row shown has been built anew in its place.
    static constexpr Type NO_CHANGE{"no_change"};
    using EventOf::EventOf;
};

/// The carousel's two rows of items: the one that shows, and the one that slides in to take its place.
///
/// Every page that it builds queues the thumb of each of its items, cached or not. It loads the queue in
/// order and one at a time, from when `imageLoad` is called while it is on the stage, and leaves each thumb
/// with its qualifier, so that a page built again shows it at once.
class QualifiersHolder : public Sprite, public IFluidWidth {
public:
    using Page = Collection<std::shared_ptr<QualifierVO>>;
    /// The side from which a page comes in.
    enum class Direction { Left = -1, Right = 1 };
    enum class Row { Current, Last };

    QualifiersHolder();

    /// Builds `page` into `target`, and raises `NO_CHANGE` for the row shown, else `QUALIFIERS_ADDED`.
    void addChildrenToHolder(const Page& page, Row target);
    /// Places the row off the screen one screen's width to the `direction` side of the row shown.
    void arrangeHolders(Direction direction);
    /// Slides the row off the screen in, from wherever both rows are, and raises `QUALIFIERS_MOVED` once the
    /// last slide asked for has ended.
    void moveHolders(Direction direction);
    void clearChildren(Row target);
    /// Starts loading the first thumb of the queue, unless one is loading.
    void imageLoad();
    /// Places the rows again for the direction of the last move. A slide under way ends at once.
    void resizeTo(int width, double height = 0) override;
    /// Stops the load under way; the queue stays.
    void removedFromStage();

private:
    Sprite& row(Row which) const { return which == Row::Current ? *current_ : *last_; }
    void endSlide();
    void showThumb(const QString& address, const QImage& thumb);

    std::shared_ptr<Sprite> last_ = add<Sprite>();
    std::shared_ptr<Sprite> current_ = add<Sprite>();
    Direction direction_ = Direction::Right;
    std::deque<QString> thumbQueue_; ///< the first is the one being loaded
    /// The item last built for each thumb's address, and its qualifier.
    std::map<QString, std::weak_ptr<QualifierItem>> items_;
    std::map<QString, std::weak_ptr<QualifierVO>> qualifiers_;
    Subscription loading_;
    Subscriptions sliding_;
};

/// "current" or "last".
QString nameOf(QualifiersHolder::Row row);
/// "left" or "right".
QString nameOf(QualifiersHolder::Direction direction);

} // namespace korvessa
