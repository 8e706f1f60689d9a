/*
 * Lays out a title with up to two chatter lists, or an invitation in place of the posts, and turns
 * taps inside them into bubbling events for the page. The constructor settles which parts exist,
 * and the later steps test the pointers it has left; resizeTo then stacks the parts or sets them
 * in columns. A press on "view all" is handled in two steps: the list grows and says so, which
 * only sets a flag here, and then the same press reaches the list itself, where the tweets are
 * moved and the event is sent on.
 */
#include "app/view/components/chatter/DetailsPageChatterComponent.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/image/DottedLine.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/AlertButton.h"
#include "app/view/components/chatter/SocialChatterListItem.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kStackGap = 30;
constexpr double kExpandedStackGap = 20;
constexpr double kMessageGap = 20;
constexpr double kButtonGap = 10;
constexpr double kTabletListGap = 75;

// In pixels.
constexpr double kColumnsTop = 80;
constexpr int kTabletMargins = 50;
constexpr double kDividerGap = 30;
constexpr double kDotSpacing = 4;

constexpr double kWidthInColumns = 2.2;

} // namespace

DetailsPageChatterComponent::DetailsPageChatterComponent(const Collection<StatusVO>& wallPosts,
                                                         const Collection<TweetVO>& tweets,
                                                         bool isLoggedIntoFacebook)
    : wallPosts_(wallPosts), tweets_(tweets)
{
    // With nothing to show and nobody to invite, the block stays empty: it has no title, and
    // resizeTo finds nothing to place.
    if (wallPosts.getLength() == 0 && tweets.getLength() == 0 && isLoggedIntoFacebook) {
        return;
    }
    subTitle_ = VLTTextField::addTo(*this, densityStyle("detailsPageSubTitle").text("Chatter"));
    if (tweets.getLength() > 0) {
        tweetsList_ = addList(tweets);
    }
    if (wallPosts.getLength() > 0) {
        wallpostsList_ = addList(wallPosts);
    } else if (!isLoggedIntoFacebook) {
        addSignInPrompt();
    }
}

std::shared_ptr<SocialChatterListComponent> DetailsPageChatterComponent::addList(const auto& items)
{
    const bool isTablet = ScreenUtils::isTablet();
    auto list = add<SocialChatterListComponent>(items, !isTablet);
    // Needs the subtitle's height, so the subtitle has to be made before the lists. On a phone
    // this y lasts for a list with nothing above it; on a tablet resizeTo replaces it.
    list->setY(subTitle_->height() + dp(isTablet ? kTabletListGap : kStackGap));
    list->setRowAction([this](const SocialChatterListItem& row) { open(row); });
    // The block places its lists before the page hears that one has grown.
    listen(*list, ChatterEvent::EXPANDED, [this](ChatterEvent& expanded) {
        expanded.stopPropagation();
        hasExpanded_ = true;
    });
    listen(*list, PointerEvent::PRESS, [this](const PointerEvent& press) { onPressOffRows(press); });
    return list;
}

void DetailsPageChatterComponent::addSignInPrompt()
{
    signInPrompt_ = add<Sprite>();
    signInPrompt_->setY(kColumnsTop);
    const auto logo = signInPrompt_->add<Artwork>("FacebookLogo", ScreenUtils::dpiScale());

    const auto message = VLTTextField::addTo(
        *signInPrompt_, densityStyle("tessaryLink").text("Login to Facebook to view activity."));
    // One and a half logo heights plus the gap: a logo 40 high puts the text at 80 when a dp is a
    // pixel.
    message->setY(logo->height() / 2 + logo->height() + dp(kMessageGap));

    const auto button = signInPrompt_->add<AlertButton>("Login", AlertButton::Frame::Pressed);
    button->setScale(ScreenUtils::dpiScale());
    button->setY(message->bottom() + dp(kButtonGap));
    listen(*button, PointerEvent::PRESS, [this] {
        dispatch(NavigationEvent::requestPage({.state = ApplicationStates::FACEBOOK_AUTH,
                                               .transition = NavigationTransitionTypes::REPLACE,
                                               .hasPreloader = false},
                                              Bubbles::Yes));
    });
}

void DetailsPageChatterComponent::open(const SocialChatterListItem& row)
{
    // The row's state and its data must agree; otherwise the tap does nothing.
    if (row.state() == ApplicationStates::FACEBOOK_DETAILS && row.postVO()) {
        UserFacebookEvent comment(UserFacebookEvent::COMMENT, Bubbles::Yes);
        comment.post = row.postVO();
        dispatch(comment);
    } else if (row.state() == ApplicationStates::TWITTER_DETAILS && row.tweetVO()) {
        dispatch(NavigationEvent::requestPage({.state = ApplicationStates::TWITTER_DETAILS,
                                               .transition = NavigationTransitionTypes::PUSH,
                                               .data = PageData::of(*row.tweetVO())},
                                              Bubbles::Yes));
    }
}

void DetailsPageChatterComponent::onPressOffRows(const PointerEvent& press)
{
    bool isOnRow = false;
    // Walks from the pressed object up to this block. A view-all button that has just been taken
    // out of its list has no parent left, so the walk ends there without having met a row.
    for (const DisplayObject* object = press.target(); object && object != this; object = object->parent()) {
        isOnRow = isOnRow || dynamic_cast<const SocialChatterListItem*>(object) != nullptr;
    }
    if (!isOnRow && !ScreenUtils::isTablet() && wallpostsList_ && tweetsList_) {
        const SocialChatterListComponent& posts = *wallpostsList_;
        // Until all posts are shown, the bottom is summed up without the gap above the row: a list
        // at 60 with a row of 130 and a logo of 30 ends at 220, so the tweets go to 240 when a dp
        // is a pixel.
        const double postsBottom = posts.viewingAll()
                                       ? posts.bottom()
                                       : posts.y() + posts.rowsHeight() + posts.logoHolder().height();
        tweetsList_->setY(postsBottom + dp(kExpandedStackGap));
    }
    // The flag is cleared as it is read, so one growth is announced once. The event leaves from
    // this block and not from the list, so the listener set in addList does not catch it.
    if (std::exchange(hasExpanded_, false)) {
        dispatch(ChatterEvent(ChatterEvent::EXPANDED, Bubbles::Yes));
    }
}

void DetailsPageChatterComponent::resizeTo(int width, double)
{
    if (ScreenUtils::isTablet()) {
        placeSideBySide(width - kTabletMargins);
    } else {
        stack(width);
    }
}

void DetailsPageChatterComponent::stack(int width)
{
    // The posts are resized first, since their new bottom decides where the tweets go.
    if (wallpostsList_) {
        wallpostsList_->resizeTo(width);
    }
    if (tweetsList_) {
        tweetsList_->resizeTo(width);
        if (const Sprite* above = wallpostsList_ ? wallpostsList_.get() : signInPrompt_.get()) {
            tweetsList_->setY(above->bottom() + dp(kStackGap));
        }
    }
}

void DetailsPageChatterComponent::placeSideBySide(int width)
{
    const bool hasTwoColumns = tweetsList_ && (wallpostsList_ || signInPrompt_);
    for (const auto& list : {wallpostsList_, tweetsList_}) {
        if (list) {
            // For a page 1024 wide the width here is 974, which gives columns of 442, the middle
            // at 487 and the tweets from 517 to 959.
            list->resizeTo(hasTwoColumns ? static_cast<int>(width / kWidthInColumns) : width);
            list->moveTo(0, kColumnsTop);
        }
    }
    if (hasTwoColumns) {
        const double middle = width / 2.0;
        tweetsList_->setX(middle + kDividerGap);
        drawDivider(middle);
    }
}

void DetailsPageChatterComponent::drawDivider(double x)
{
    constexpr double kUpright = 90;
    if (dividerLine_) {
        dividerLine_->removeFromParent();
    }
    // The line is drawn lying down and then turned upright, so its width is the height to cover.
    // The lists must have been resized by now.
    const double length = std::max(tweetsList_->height(), wallpostsList_ ? wallpostsList_->height() : 0);
    dividerLine_ =
        add<DottedLine>(DottedLine::Style{.width = length, .color = Qt::black, .spacing = kDotSpacing});
    dividerLine_->setRotation(kUpright);
    dividerLine_->moveTo(x, tweetsList_->y());
}

} // namespace korvessa
