#include "app/view/components/chatter/DetailsPageChatterComponent.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/image/DottedLine.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/AlertButton.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kStackGap = 30;
constexpr double kExpandedStackGap = 20;
constexpr double kMessageGap = 20;
constexpr double kButtonGap = 10;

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
{
    if (wallPosts.getLength() == 0 && tweets.getLength() == 0 && isLoggedIntoFacebook) {
        return;
    }
    const auto title = VLTTextField::addTo(*this, densityStyle("detailsPageSubTitle").text("Chatter"));

    const auto addList = [&](const auto& items) {
        const auto openItem = [this](const SocialItem& item) {
            std::visit([this](const auto& tapped) { open(tapped); }, item);
        };
        auto list = add<SocialChatterListComponent>(
            items, ChatterListOptions{.singleItemMode = !ScreenUtils::isTablet(), .onRowTapped = openItem});
        list->setY(ScreenUtils::isTablet() ? kColumnsTop : title->height() + dp(kStackGap));
        return list;
    };
    if (tweets.getLength() > 0) {
        tweetsList_ = addList(tweets);
    }
    if (wallPosts.getLength() > 0) {
        wallpostsList_ = addList(wallPosts);
    } else if (!isLoggedIntoFacebook) {
        addSignInPrompt();
    }

    if (wallpostsList_ && tweetsList_) {
        listen(*wallpostsList_, ChatterEvent::EXPANDED,
               [this] { tweetsList_->setY(wallpostsList_->bottom() + dp(kExpandedStackGap)); });
    }
}

void DetailsPageChatterComponent::addSignInPrompt()
{
    signInPrompt_ = add<Sprite>();
    signInPrompt_->setY(kColumnsTop);
    const auto logo = signInPrompt_->add<Artwork>("FacebookLogo", ScreenUtils::dpiScale());

    const auto message = VLTTextField::addTo(
        *signInPrompt_, densityStyle("tessaryLink").text("Login to Facebook to view activity."));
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

void DetailsPageChatterComponent::open(const TweetVO& tweet)
{
    dispatch(NavigationEvent::requestPage({.state = ApplicationStates::TWITTER_DETAILS,
                                           .transition = NavigationTransitionTypes::PUSH,
                                           .data = PageData::of(tweet)},
                                          Bubbles::Yes));
}

void DetailsPageChatterComponent::open(const StatusVO& post)
{
    UserFacebookEvent comment(UserFacebookEvent::COMMENT, Bubbles::Yes);
    comment.post = post;
    dispatch(comment);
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
            list->resizeTo(hasTwoColumns ? static_cast<int>(width / kWidthInColumns) : width);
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
    const double length = std::max(tweetsList_->height(), wallpostsList_ ? wallpostsList_->height() : 0);
    dividerLine_ =
        add<DottedLine>(DottedLine::Style{.width = length, .color = Qt::black, .spacing = kDotSpacing});
    dividerLine_->setRotation(kUpright);
    dividerLine_->moveTo(x, tweetsList_->y());
}

} // namespace korvessa
