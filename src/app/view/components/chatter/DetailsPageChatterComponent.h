#pragma once

#include "app/view/components/chatter/SocialChatterListComponent.h"

namespace korvessa {

/// A sport's "Chatter": its wall posts and its tweets, stacked on a phone and side by side on a tablet. When
/// there are no posts, a user who is not signed in to Facebook is invited to.
///
/// All its events bubble: `UserFacebookEvent::COMMENT` for a tapped post, `NavigationEvent::REQUEST_PAGE`
/// for a tapped tweet and for the invitation, and `ChatterEvent::EXPANDED` once it has its new height.
class DetailsPageChatterComponent : public Sprite, public IFluidWidth {
public:
    DetailsPageChatterComponent(const Collection<StatusVO>& wallPosts, const Collection<TweetVO>& tweets,
                                bool isLoggedIntoFacebook = false);

    void resizeTo(int width, double height = 0) override;

private:
    void addSignInPrompt();
    void open(const TweetVO& tweet);
    void open(const StatusVO& post);
    void stack(int width);
    void placeSideBySide(int width);
    void drawDivider(double x);

    std::shared_ptr<SocialChatterListComponent> wallpostsList_;
    std::shared_ptr<SocialChatterListComponent> tweetsList_;
    std::shared_ptr<Sprite> signInPrompt_;
    DisplayObjectPtr dividerLine_;
};

} // namespace korvessa
