#pragma once

#include "app/model/SocialItem.h"
#include "app/view/components/interfaces/IFluidWidth.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class SquareAvatar;
class TextField;

/// One row of a chatter list: the author's picture and name, the age, and the beginning of the text, without
/// links. It is painted as one bitmap and takes touches as one piece.
class SocialChatterListItem : public Sprite, public IFluidWidth {
public:
    explicit SocialChatterListItem(SocialItem item);

    const SocialItem& data() const { return data_; }

    void resizeTo(int width, double height = 0) override;

private:
    SocialItem data_;
    std::shared_ptr<SquareAvatar> avatar_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TextField> time_;
    std::shared_ptr<TextField> text_;
};

} // namespace korvessa
