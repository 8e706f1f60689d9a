#include "app/view/components/qualifiers/QualifiersHolder.h"

#include "app/util/ScreenUtils.h"
#include "app/view/components/qualifiers/QualifierItem.h"
#include "platform/display/DisplayEvents.h"
#include "platform/io/ImageLoader.h"
#include "platform/motion/Tween.h"

namespace korvessa {
namespace {

constexpr double kFirstItemX = 3;    // pixels
constexpr double kItemSpacing = 130; // dp
constexpr Duration kSlideTime = 500ms;

} // namespace

QualifiersHolder::QualifiersHolder() : Sprite(QSizeF(1, dp(QualifierItem::kHeight)), Qt::transparent)
{
    listen(*this, DisplayEvent::ADDED_TO_STAGE, [this] { imageLoad(); });
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { loading_.cancel(); });
}

void QualifiersHolder::showPage(const Page& page)
{
    if (!sliding_.isEmpty()) {
        endSlide();
    }
    addChildrenToHolder(page, *current_);
    imageLoad();
}

void QualifiersHolder::moveHolders(const Page& page, Direction direction)
{
    const double distance = static_cast<int>(direction) * ScreenUtils::applicationWidth();
    last_->setX(current_->x() + distance);
    addChildrenToHolder(page, *last_);

    sliding_.clear();
    sliding_ += tween(*last_, kSlideTime, {.x = 0});
    sliding_ += tween(*current_, kSlideTime, {.x = -distance, .onComplete = [this] { endSlide(); }});
}

void QualifiersHolder::endSlide()
{
    sliding_.clear();
    std::swap(current_, last_);
    current_->setX(0);
    last_->removeChildren();
    imageLoad();
    dispatch(QualifiersEvent(QualifiersEvent::QUALIFIERS_MOVED));
}

void QualifiersHolder::addChildrenToHolder(const Page& page, Sprite& row)
{
    row.removeChildren();
    for (const auto& qualifier : page) {
        const double x = kFirstItemX + dp(kItemSpacing) * row.numChildren();
        row.add<QualifierItem>(qualifier)->setX(x);
        if (qualifier->bmpData.isNull() && std::ranges::count(thumbQueue_, qualifier) == 0) {
            thumbQueue_.push_back(qualifier);
        }
    }
}

void QualifiersHolder::imageLoad()
{
    if (loading_.isActive() || thumbQueue_.empty() || !stage()) {
        return;
    }
    const int side = wholeDp(QualifierItem::kThumbSide);
    loading_ = ImageLoader::load(thumbQueue_.front()->qualifierComponentThumb, {.size = {side, side}},
                                 [this](const QImage& thumb) {
                                     thumbQueue_.front()->bmpData = thumb;
                                     thumbQueue_.pop_front();
                                     showThumbs();
                                     imageLoad();
                                 });
}

void QualifiersHolder::showThumbs()
{
    for (const auto& row : {current_, last_}) {
        for (const DisplayObjectPtr& item : row->children()) {
            static_cast<QualifierItem&>(*item).showThumb();
        }
    }
}

} // namespace korvessa
