#pragma once

#include "app/view/components/chatter/SocialChatterListComponent.h"

namespace korvessa {

class TextField;

/// A sport's "Chatter": its wall posts and its tweets, stacked on a phone and side by side on a tablet. When
/// there are no posts, a user who is not signed in to Facebook is invited to.
///
/// All its events bubble: `UserFacebookEvent::COMMENT` for a tapped post, `NavigationEvent::REQUEST_PAGE`
/// for a tapped tweet and for the invitation, and `ChatterEvent::EXPANDED` of a list that has gone over to
/// showing all its rows, once the block has placed its lists for it.
class DetailsPageChatterComponent : public Sprite, public IFluidWidth {
public:
    DetailsPageChatterComponent(const Collection<StatusVO>& wallPosts, const Collection<TweetVO>& tweets,
                                bool isLoggedIntoFacebook = false);

    void resizeTo(int width, double height = 0) override;

private:
    std::shared_ptr<SocialChatterListComponent> addList(const auto& items);
    void addSignInPrompt();
    void open(const SocialChatterListItem& row);
    /// A press in a list that is on none of its rows, such as on "view all", may have made the wall posts
    /// higher: on a phone the tweets go below them again.
    void onPressOffRows(const PointerEvent& press);
    void stack(int width);
    void placeSideBySide(int width);
    void drawDivider(double x);

    Collection<StatusVO> wallPosts_;
    Collection<TweetVO> tweets_;
    std::shared_ptr<TextField> subTitle_;
    std::shared_ptr<SocialChatterListComponent> wallpostsList_;
    std::shared_ptr<SocialChatterListComponent> tweetsList_;
    std::shared_ptr<Sprite> signInPrompt_;
    DisplayObjectPtr dividerLine_;
    /// A list has grown during the press that is being handled.
    bool hasExpanded_ = false;
};

} // namespace korvessa
