#pragma once

#include "app/util/ScreenUtils.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class Bitmap;
class PageData;

/// What scrolls on the landing page: the title, the tiles and the tweet cards, each in its slot.
class LandingPageContentContainer : public Sprite {
public:
    LandingPageContentContainer();

    /// Builds the title, the sport tile and the donate tile. Call it once.
    void setData(const PageData& data);
    /// Adds the cards and tiles for which the day has something to show. Call it once, after `setData`.
    void setRemoteData(const PageData& data);

    /// Lays everything out. Nothing is left sticking out at the sides.
    void setCanvasWidth(double width, DeviceState deviceState);

    bool showsCopy() const { return !tiles_->parent(); }
    /// Shows one picture of the elements, which takes no touches, in their place; or the elements again.
    void swapContent();

private:
    /// Adds an element beneath all others, in the next slot.
    template <class Element, class... Args>
    void append(Args&&... args);

    void drawContentCopy();

    std::shared_ptr<Sprite> tiles_ = add<Sprite>();
    std::shared_ptr<Bitmap> copy_;
    std::vector<DisplayObjectPtr> slots_; ///< null where a tweet card is missing
    QSizeF copySize_;
};

} // namespace korvessa
