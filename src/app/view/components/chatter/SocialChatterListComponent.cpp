/*
 * Turns tweets or posts into one kind of collection, so that both take the same path from the
 * constructor through setData and buildRows to resizeTo. Rows match the items by index, which is
 * why viewAll can keep the row already shown and add just the rest. Building and placing are
 * separate: rows have no place until a width has come through resizeTo, and setData repeats the
 * layout at the last width.
 */
#include "app/view/components/chatter/SocialChatterListComponent.h"

#include "app/util/ScreenUtils.h"
#include "app/view/components/chatter/SocialChatterListItem.h"
#include "platform/controls/Tap.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kPhoneRowGap = 20;
constexpr double kTabletRowGap = 30;
constexpr double kRightMargin = 12;

template <class Item>
Collection<SocialItem> itemsOf(const Collection<Item>& collection)
{
    const QList<Item> items = collection.items();
    return Collection<SocialItem>(QList<SocialItem>(items.begin(), items.end()), collection.getName());
}

bool isPost(const SocialItem& item)
{
    return std::holds_alternative<StatusVO>(item);
}

} // namespace

SocialChatterListComponent::SocialChatterListComponent(const Collection<TweetVO>& tweets, bool singleItemMode,
                                                       bool withLogo)
    : SocialChatterListComponent(itemsOf(tweets), singleItemMode, withLogo)
{
}

SocialChatterListComponent::SocialChatterListComponent(const Collection<StatusVO>& posts, bool singleItemMode,
                                                       bool withLogo)
    : SocialChatterListComponent(itemsOf(posts), singleItemMode, withLogo)
{
}

SocialChatterListComponent::SocialChatterListComponent(Collection<SocialItem> items, bool singleItemMode,
                                                       bool withLogo)
    : singleItemMode_(singleItemMode), logoHolder_(add<Sprite>())
{
    // The logo is chosen here once, by the first item. A list that starts empty has none, and
    // setData does not add one later.
    if (withLogo && !items.isEmpty()) {
        const QString logo = isPost(*items.getItemAt(0)) ? "FacebookLogo" : "TwitterTypeLogo";
        headingHeight_ = logoHolder_->add<Artwork>(logo, ScreenUtils::dpiScale())->height();
    }
    if (!ScreenUtils::isTablet()) {
        viewAllButton_ = add<Sprite>();
        // Where there is a button, its height and not the logo's decides where the rows start.
        headingHeight_ =
            viewAllButton_->add<Artwork>("ViewAllChatterButton", ScreenUtils::dpiScale())->height();
        viewAllButton_->setTouchChildren(false);
        listen(*viewAllButton_, PointerEvent::PRESS, [this] { viewAll(); });
    }
    setData(std::move(items));
}

void SocialChatterListComponent::setData(Collection<SocialItem> items)
{
    for (const auto& row : rows_) {
        row->removeFromParent();
    }
    rows_.clear();
    data_ = std::move(items);
    buildRows(singleItemMode_ ? 1 : data_.getLength());
    if (width_ > 0) {
        resizeTo(width_);
    }
}

void SocialChatterListComponent::resizeTo(int width, double)
{
    width_ = width;
    const int right = static_cast<int>(width - dp(kRightMargin));
    if (viewAllButton_) {
        viewAllButton_->setX(right - viewAllButton_->width());
    }

    const int gap = wholeDp(ScreenUtils::isTablet() ? kTabletRowGap : kPhoneRowGap);
    // The list's height counts from its top, also when no logo or button is there.
    clearGraphics();
    fillRect({0, 0, 1, headingHeight_ + gap}, Qt::transparent);

    // With a heading of 40 and a gap of 20, the first row stands at 60; if it is 130 high, the
    // next one stands at 210.
    double bottom = headingHeight_;
    for (const auto& row : rows_) {
        row->resizeTo(right);
        row->setY(bottom + gap);
        bottom = row->bottom();
    }
}

double SocialChatterListComponent::rowsHeight() const
{
    double height = 0;
    for (const auto& row : rows_) {
        height += row->height();
    }
    return height;
}

void SocialChatterListComponent::buildRows(qsizetype count)
{
    const QList<SocialItem> items = data_.items();
    // The number of rows is also the index of the next item: with 1 row, 5 items and a count of 5,
    // the items at 1 to 4 get rows. An empty collection gets none, whatever the count.
    while (std::ssize(rows_) < std::min(count, items.size())) {
        const SocialItem& item = items[std::ssize(rows_)];
        SocialChatterListItem& row = *rows_.emplace_back(add<SocialChatterListItem>(item));
        row.setState(isPost(item) ? ApplicationStates::FACEBOOK_DETAILS : ApplicationStates::TWITTER_DETAILS);
        armRow(row);
    }
}

void SocialChatterListComponent::setRowAction(std::function<void(SocialChatterListItem&)> action)
{
    rowAction_ = std::move(action);
    for (const auto& row : rows_) {
        armRow(*row);
    }
}

void SocialChatterListComponent::armRow(SocialChatterListItem& row)
{
    // A row built before there is an action is left alone here; setRowAction comes back for it.
    if (rowAction_) {
        // The row holds its tap, so that a row that the list lets go of takes its tap with it.
        row.own(onTap(row, [this, &row] { rowAction_(row); },
                      {.watch = TapPolicy::Watch::Vertical, .offControl = TapPolicy::OffControl::Continues}));
    }
}

void SocialChatterListComponent::viewAll()
{
    std::exchange(viewAllButton_, nullptr)->removeFromParent();
    viewingAll_ = true;
    // Cleared so that a later setData also builds all the rows.
    singleItemMode_ = false;
    buildRows(data_.getLength());
    // The rows are placed before the event goes out, so a listener that reads the list's height
    // gets the new one.
    resizeTo(width_);
    dispatch(ChatterEvent(ChatterEvent::EXPANDED, Bubbles::Yes));
}

} // namespace korvessa
