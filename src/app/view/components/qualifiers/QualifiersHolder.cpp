/*
 * Keeps two rows that trade roles: a page is built into one, its thumbs are queued, and that row
 * slides in while the other slides out. A new page needs addChildrenToHolder, then arrangeHolders,
 * then moveHolders; the end of the slide swaps the two pointers and empties the row that left.
 * Thumbs load in a chain, each finished load starting the next. The lookup maps hold weak
 * pointers, so a thumb may arrive after its item has gone.
 */
#include "app/view/components/qualifiers/QualifiersHolder.h"

#include "app/util/ScreenUtils.h"
#include "app/view/components/qualifiers/QualifierItem.h"
#include "platform/display/DisplayEvents.h"
#include "platform/io/ImageLoader.h"
#include "platform/motion/Tween.h"

#include <QPainter>

namespace korvessa {
namespace {

constexpr double kFirstItemX = 3;    // pixels
constexpr double kItemSpacing = 130; // dp
constexpr Duration kSlideTime = 500ms;

} // namespace

QString nameOf(QualifiersHolder::Row row)
{
    return row == QualifiersHolder::Row::Current ? "current" : "last";
}

QString nameOf(QualifiersHolder::Direction direction)
{
    return direction == QualifiersHolder::Direction::Left ? "left" : "right";
}

QualifiersHolder::QualifiersHolder()
{
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { removedFromStage(); });
}

void QualifiersHolder::addChildrenToHolder(const Page& page, Row target)
{
    Sprite& into = row(target);
    into.removeChildren();
    for (const auto& qualifier : page.items()) {
        const QString& address = qualifier->qualifierComponentThumb;
        const auto item = into.add<QualifierItem>(qualifier);
        // The item is already a child here, hence the minus one: the first sits at 3, the second
        // at 3 + dp(130).
        item->setX(kFirstItemX + dp(kItemSpacing) * (into.numChildren() - 1));
        items_[address] = item;
        qualifiers_[address] = qualifier;
        thumbQueue_.push_back(address);
    }
    dispatch(QualifiersEvent(target == Row::Current ? QualifiersEvent::NO_CHANGE
                                                    : QualifiersEvent::QUALIFIERS_ADDED));
}

void QualifiersHolder::arrangeHolders(Direction direction)
{
    direction_ = direction;
    last_->setX(current_->x() + static_cast<int>(direction) * ScreenUtils::applicationWidth());
}

void QualifiersHolder::moveHolders(Direction direction)
{
    const double distance = static_cast<int>(direction) * ScreenUtils::applicationWidth();
    sliding_.clear();
    sliding_ += tween(*last_, kSlideTime, {.x = 0});
    // The row shown leaves by the side opposite to the one the new page enters: with Right on a
    // screen 1000 pixels wide it goes to -1000.
    sliding_ += tween(*current_, kSlideTime, {.x = -distance, .onComplete = [this] { endSlide(); }});
}

void QualifiersHolder::endSlide()
{
    sliding_.clear();
    imageLoad();
    std::swap(current_, last_);
    // A slide cut short by a resize has not reached 0 yet, and arrangeHolders measures from this
    // row.
    current_->setX(0);
    clearChildren(Row::Last);
    dispatch(QualifiersEvent(QualifiersEvent::QUALIFIERS_MOVED));
}

void QualifiersHolder::clearChildren(Row target)
{
    row(target).removeChildren();
}

void QualifiersHolder::resizeTo(int, double)
{
    // A page that is on its way would come in laid out for the old width.
    if (!sliding_.isEmpty()) {
        endSlide();
    }
    arrangeHolders(direction_);
}

void QualifiersHolder::removedFromStage()
{
    loading_.cancel();
}

void QualifiersHolder::imageLoad()
{
    if (loading_.isActive() || thumbQueue_.empty() || !stage()) {
        return;
    }
    const int side = wholeDp(QualifierItem::kThumbSide);
    loading_ = ImageLoader::load(thumbQueue_.front(), {.size = {side, side}}, [this](const QImage& thumb) {
        const QString address = thumbQueue_.front();
        // Taken off before the null check, so a thumb that fails to load is dropped and the queue
        // moves on.
        thumbQueue_.pop_front();
        if (!thumb.isNull()) {
            showThumb(address, thumb);
        }
        imageLoad();
    });
}

void QualifiersHolder::showThumb(const QString& address, const QImage& thumb)
{
    const int side = wholeDp(QualifierItem::kThumbSide);
    if (const auto qualifier = qualifiers_[address].lock()) {
        QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::white);
        // A thumb smaller than the square leaves white at its right and foot. The painter is a
        // temporary, so it is done with the image before the image is stored.
        QPainter(&square).drawImage(0, 0, thumb);
        qualifier->bmpData = square;
    }
    if (const auto item = items_[address].lock()) {
        item->showThumb();
    }
}

} // namespace korvessa
