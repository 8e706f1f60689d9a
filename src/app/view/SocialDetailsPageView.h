#pragma once

#include "app/model/SocialItem.h"
#include "app/view/PageView.h"

namespace korvessa {

class BackButton;
class Bitmap;
class NativeText;
class SocialCommentComponent;
class SocialDetailsComponent;
class TextField;

/// The compose page, where the user writes a reply to a tweet, a comment on a wall post or a cheer. The draft
/// stays in the field after a send, and outlives a page that is pushed over this one.
class SocialDetailsPageView : public PageView {
public:
    /// The page does not scroll.
    void setMainScroller(QNXScroller*) override {}
    void onTransitionOutComplete() override;

    /// Leaves as the back button does.
    void onCheerComplete() { leave(); }

    /// What a reply begins with: "@" and the name last assigned; nothing on Facebook.
    const QString& replyUsername() const { return replyUsername_; }
    void setReplyUsername(const QString& name);

private:
    void build() override;
    void willEnter() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;

    void drawBackground();
    void updateCounter();
    void send();
    void refuse(const QString& reason);
    void leave();

    bool isTwitter() const { return std::holds_alternative<TweetVO>(item_); }
    /// Negative when the text is too long for a tweet.
    qsizetype charactersLeft() const;

    SocialItem item_;
    std::shared_ptr<Bitmap> background_;
    std::shared_ptr<SocialDetailsComponent> card_;
    std::shared_ptr<SocialCommentComponent> commentBox_;
    std::shared_ptr<BackButton> backButton_;
    std::shared_ptr<Sprite> sendButton_;
    std::shared_ptr<TextField> counter_;
    std::shared_ptr<NativeText> field_;
    QString keptText_;
    QString replyUsername_;
};

} // namespace korvessa
