#pragma once

#include "app/model/values/QualifierVO.h"
#include "platform/display/Sprite.h"

#include <QList>

#include <deque>

namespace korvessa {

struct QualifiersEvent : EventOf<QualifiersEvent> {
    /// A slide has ended, and the new page is the one shown. It does not bubble.
    static constexpr Type QUALIFIERS_MOVED{"qualifiers_moved"};
    using EventOf::EventOf;
};

/// The carousel's two rows of items: the one that shows, and the one that slides in to take its place.
///
/// While it is on the stage it loads the thumbs that its pages have lacked, in order and one at a time, and
/// leaves each with its qualifier.
class QualifiersHolder : public Sprite {
public:
    using Page = QList<std::shared_ptr<QualifierVO>>;
    /// The side from which a page comes in.
    enum class Direction { Left = -1, Right = 1 };

    QualifiersHolder();

    /// Shows `page` at once. A slide under way ends.
    void showPage(const Page& page);
    /// Slides `page` in, in place of one that is on its way.
    void moveHolders(const Page& page, Direction direction);

private:
    void addChildrenToHolder(const Page& page, Sprite& row);
    void endSlide();
    void imageLoad();
    void showThumbs();

    std::shared_ptr<Sprite> last_ = add<Sprite>();
    std::shared_ptr<Sprite> current_ = add<Sprite>();
    std::deque<std::shared_ptr<QualifierVO>> thumbQueue_; ///< the first is the one being loaded
    Subscription loading_;
    Subscriptions sliding_;
};

} // namespace korvessa
