#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/SocialItem.h"
#include "app/view/components/interfaces/IFluidWidth.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace korvessa {

class SquareAvatar;
class TextField;

/// One row of a chatter list: the author's picture and name, the age, and the beginning of the text, without
/// links. It is painted as one bitmap and takes touches as one piece.
class SocialChatterListItem : public Sprite, public IFluidWidth {
public:
    explicit SocialChatterListItem(SocialItem item);

    /// The tweet or wall post shown.
    const SocialItem& data() const { return data_; }

    /// The page that a tap on the row opens; its list sets it.
    std::optional<ApplicationStates> state() const { return state_; }
    void setState(std::optional<ApplicationStates> state) { state_ = state; }

    /// The item shown, by its kind: the one that it is not stays empty.
    const std::optional<StatusVO>& postVO() const { return postVO_; }
    void setPostVO(std::optional<StatusVO> post) { postVO_ = std::move(post); }
    const std::optional<TweetVO>& tweetVO() const { return tweetVO_; }
    void setTweetVO(std::optional<TweetVO> tweet) { tweetVO_ = std::move(tweet); }

    void resizeTo(int width, double height = 0) override;

private:
    SocialItem data_;
    std::optional<ApplicationStates> state_;
    std::optional<StatusVO> postVO_;
    std::optional<TweetVO> tweetVO_;
    std::shared_ptr<SquareAvatar> avatar_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TextField> time_;
    std::shared_ptr<TextField> text_;
};

} // namespace korvessa
