#include "app/view/components/qualifiers/QualifiersComponent.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/AthleteListingEventCalendarButton.h"
#include "app/view/components/qualifiers/QualifierItem.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kPhoneMargin = 6;
constexpr double kTabletMargin = 24;
constexpr double kTabletViewAllY = 20;
constexpr double kViewAllInset = 45;
constexpr double kHolderGap = 25;
constexpr double kScheduleGap = 5;
constexpr double kItemWidth = 128;
constexpr double kPhoneArrowInset = 30;
/// About the tip of the arrow that points left.
constexpr QRectF kArrowHitArea(-16, -36, 44, 72);

/// The share of a tablet's width that the thumbs may take.
constexpr double kThumbsShare = 0.83;

int margin()
{
    return wholeDp(ScreenUtils::isTablet() ? kTabletMargin : kPhoneMargin);
}

} // namespace

QualifiersComponent::QualifiersComponent(const Collection<QualifierVO>& qualifiers, int /*width*/)
{
    for (const QualifierVO& qualifier : qualifiers.items()) {
        qualifiers_ << std::make_shared<QualifierVO>(qualifier);
    }
    const auto title = VLTTextField::addTo(*this, densityStyle("detailsPageSubTitle").text("Qualifiers"));

    // The buttons act on a click, and show no pressed look.
    const auto requestOnTap = [this](Sprite& button, const PageRequest& request) {
        listen(button, PointerEvent::CLICK,
               [this, request] { dispatch(NavigationEvent::requestPage(request, Bubbles::Yes)); });
    };
    const bool isTablet = ScreenUtils::isTablet();
    viewAllButton_->add<Artwork>(isTablet ? "SportsDetailQualifiersViewAllButton" : "ViewAllChatterButton",
                                 ScreenUtils::dpiScale());
    viewAllButton_->setY(isTablet ? dp(kTabletViewAllY) : margin());
    requestOnTap(*viewAllButton_, {.state = ApplicationStates::ATHLETES_LISTING});

    if (!qualifiers_.isEmpty()) {
        addCarousel(title->height() + dp(kHolderGap));
        return;
    }
    scheduleButton_ =
        add<AthleteListingEventCalendarButton>(AthleteListingEventCalendarButton::Face::Transparent);
    scheduleButton_->setY(title->height() + dp(kScheduleGap));
    requestOnTap(*scheduleButton_, {.state = ApplicationStates::EVENTS_SCHEDULE,
                                    .transition = NavigationTransitionTypes::PUSH});
}

void QualifiersComponent::addCarousel(double y)
{
    holder_ = add<QualifiersHolder>();
    holder_->setY(y);
    leftArrow_ = addArrow(Direction::Left);
    rightArrow_ = addArrow(Direction::Right);

    listen(*holder_, QualifiersEvent::QUALIFIERS_ADDED, [this] { holder_->moveHolders(direction_); });
    listen(*holder_, QualifiersEvent::QUALIFIERS_MOVED, [this] { enableArrows(true); });
    listen(*holder_, QualifiersEvent::NO_CHANGE, [this] { showArrows(); });
    listen(*holder_, SwipeEvent::SWIPE,
           [this](const SwipeEvent& swipe) { move(swipe.offsetX > 0 ? Direction::Left : Direction::Right); });
    // Heard on the holder, which has its stage by then.
    listen(*holder_, DisplayEvent::ADDED_TO_STAGE, [this] {
        holder_->addChildrenToHolder(page(), QualifiersHolder::Row::Current);
        holder_->imageLoad();
        stage()->pointer().setInputMode(InputMode::Gestures);
    });
}

std::shared_ptr<Sprite> QualifiersComponent::addArrow(Direction direction)
{
    constexpr double kHalfTurn = 180;
    auto arrow = add<Sprite>();
    arrow->fillRect(kArrowHitArea, Qt::transparent);
    const auto art = arrow->add<Artwork>("SportsDetailQualifiersArrow");
    art->setY(-art->height() / 2);
    arrow->setName(direction == Direction::Left ? "left" : "right");
    arrow->setRotation(direction == Direction::Left ? 0 : kHalfTurn);
    arrow->setScale(ScreenUtils::dpiScale());
    arrow->setY(holder_->y() + dp(QualifierItem::kThumbSide) / 2);
    arrow->setVisible(false);
    // An arrow moves the carousel as the finger lifts from it, and shows no pressed look.
    listen(*arrow, PointerEvent::RELEASE, [this, direction] { move(direction); });
    return arrow;
}

void QualifiersComponent::resizeTo(int width, double)
{
    const bool isTablet = ScreenUtils::isTablet();
    if (!holder_) {
        scheduleButton_->scaleToWidth(isTablet ? width / 2.0 : width - 2 * margin());
        viewAllButton_->setX(width - viewAllButton_->width() - dp(kViewAllInset));
        return;
    }

    visibleCount_ = isTablet ? std::max(qRound(width * kThumbsShare / dp(kItemWidth)), 1) : 1;
    // Shown when the list is longer than a page, unless a phone is at its last item already.
    rightArrow_->setVisible(canMove(Direction::Right));
    holder_->resizeTo(width);
    const double pageWidth = visibleCount_ * dp(kItemWidth);
    if (!isTablet) {
        // A phone keeps the item that it shows, its arrows and its thumbs as they are.
        holder_->setX((width - pageWidth) / 2);
        leftArrow_->setX(dp(kPhoneArrowInset));
        rightArrow_->setX(width - 2 * margin() - dp(kPhoneArrowInset));
        viewAllButton_->setX(width - viewAllButton_->width() - 2 * margin());
        return;
    }
    leftIndex_ = std::max(leftIndex_, 0);
    holder_->setX((width - 2 * margin() - pageWidth) / 2);
    holder_->addChildrenToHolder(page(), QualifiersHolder::Row::Current);
    rightArrow_->setX(width - 2 * margin());
    leftArrow_->setX(0);
    viewAllButton_->setX(width - viewAllButton_->width() - dp(kViewAllInset));
}

bool QualifiersComponent::canMove(Direction direction) const
{
    return direction == Direction::Left ? leftIndex_ > 0 : leftIndex_ + visibleCount_ < qualifiers_.size();
}

void QualifiersComponent::move(Direction direction)
{
    if (!canMove(direction)) {
        return;
    }
    enableArrows(false);
    direction_ = direction;
    holder_->arrangeHolders(direction);
    leftIndex_ = std::max(leftIndex_ + static_cast<int>(direction) * visibleCount_, 0);
    showArrows();
    holder_->addChildrenToHolder(page(), QualifiersHolder::Row::Last);
}

void QualifiersComponent::showArrows()
{
    leftArrow_->setVisible(canMove(Direction::Left));
    rightArrow_->setVisible(canMove(Direction::Right));
}

void QualifiersComponent::enableArrows(bool areEnabled)
{
    leftArrow_->setTouchEnabled(areEnabled);
    rightArrow_->setTouchEnabled(areEnabled);
}

} // namespace korvessa
