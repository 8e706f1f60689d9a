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
std::vector<SocialItem> itemsOf(const Collection<Item>& collection)
{
    return {collection.items().begin(), collection.items().end()};
}

} // namespace

SocialChatterListComponent::SocialChatterListComponent(const Collection<TweetVO>& tweets,
                                                       ChatterListOptions options)
    : SocialChatterListComponent(itemsOf(tweets), "TwitterTypeLogo", std::move(options))
{
}

SocialChatterListComponent::SocialChatterListComponent(const Collection<StatusVO>& posts,
                                                       ChatterListOptions options)
    : SocialChatterListComponent(itemsOf(posts), "FacebookLogo", std::move(options))
{
}

SocialChatterListComponent::SocialChatterListComponent(std::vector<SocialItem> items, const QString& logo,
                                                       ChatterListOptions options)
    : items_(std::move(items)), onRowTapped_(std::move(options.onRowTapped))
{
    buildRows(options.singleItemMode ? 1 : items_.size());
    if (options.hasLogo) {
        headingHeight_ = add<Artwork>(logo, ScreenUtils::dpiScale())->height();
    }
    if (!ScreenUtils::isTablet()) {
        viewAllButton_ = add<Sprite>();
        headingHeight_ =
            viewAllButton_->add<Artwork>("ViewAllChatterButton", ScreenUtils::dpiScale())->height();
        listen(*viewAllButton_, PointerEvent::PRESS, [this] { viewAll(); });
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

    double bottom = headingHeight_;
    for (const auto& row : rows_) {
        row->resizeTo(right);
        row->setY(bottom + gap);
        bottom = row->bottom();
    }
}

void SocialChatterListComponent::buildRows(std::size_t count)
{
    while (rows_.size() < std::min(count, items_.size())) {
        SocialChatterListItem& row = *rows_.emplace_back(add<SocialChatterListItem>(items_[rows_.size()]));
        if (onRowTapped_) {
            own(onTap(row, [this, &row] { onRowTapped_(row.data()); },
                      {.watch = TapPolicy::Watch::Vertical}));
        }
    }
}

void SocialChatterListComponent::viewAll()
{
    std::exchange(viewAllButton_, nullptr)->removeFromParent();
    buildRows(items_.size());
    resizeTo(width_);
    dispatch(ChatterEvent(ChatterEvent::EXPANDED, Bubbles::Yes));
}

} // namespace korvessa
