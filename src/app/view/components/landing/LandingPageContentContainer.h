#pragma once

#include "app/model/values/LandingPageCoordsVO.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class Bitmap;
class LandingPageCircleFeatureComponent;
class LandingPageDonateBtnComponent;
class LandingPageSportFeatureComponent;
class LandingPageTitle;
class LandingPageVideoFeatureComponent;
class PageData;

/// What scrolls on the landing page: the title, the tiles and the tweet cards, each in its slot of a fixed
/// table of positions, and those beyond the table stacked below.
class LandingPageContentContainer : public Sprite {
public:
    LandingPageContentContainer();

    /// Builds the title, the sport tile and the donate tile. Call it once.
    void setData(const PageData& data);
    /// Adds the cards and tiles for which the day has something to show. Call it once, after `setData`.
    void setRemoteData(const PageData& data);

    /// Lays everything out for that layout of the screen. Only the athlete card is ever moved off its
    /// place, and shrunk, and only where its place would cut it off at a side of the screen.
    void setCanvasWidth(double width, DeviceState deviceState);

    /// The table of positions.
    const LandingPageCoordsVO& coords() const { return coords_; }
    void setCoords(LandingPageCoordsVO coords) { coords_ = std::move(coords); }

    /// Draws the elements, as they are, into a new picture for `swapContent` to show.
    void drawContentCopy();
    /// Shows the picture, which takes no touches, instead of the elements; or the elements again, armed.
    void swapContent();
    bool showsCopy() const;

    /// Arms the tiles again after they have left the stage. The tweet cards need no arming.
    void activate();
    /// Nothing to do: the container ends with its page.
    void destroy() {}

    /// The width of the picture, set by each layout.
    double copyWidth() const { return copyWidth_; }
    void setCopyWidth(double width) { copyWidth_ = width; }

private:
    /// Adds an element beneath all others, in the next slot.
    void append(const DisplayObjectPtr& element);
    void place(DisplayObject& element, std::size_t slot, bool isPhone);
    void fitAthleteCard(DisplayObject& card);

    double canvasWidth_;
    LandingPageCoordsVO::LayoutKey currOrentation_ = LandingPageCoordsVO::LayoutKey::PortraitPhone;
    double currPhoneYPos_;
    bool isEven_ = false;
    double copyWidth_ = 0;
    LandingPageCoordsVO coords_;

    std::shared_ptr<Sprite> sWrapper_ = add<Sprite>();
    std::shared_ptr<Bitmap> bmCopy_;
    std::vector<DisplayObjectPtr> vUI_; ///< the slots, null where a tweet card is missing

    std::shared_ptr<LandingPageTitle> sPageTitleContainer_;
    std::shared_ptr<LandingPageSportFeatureComponent> sportsBtn_;
    std::shared_ptr<LandingPageDonateBtnComponent> donateBtn_;
    DisplayObjectPtr athleteCard_;
    std::shared_ptr<LandingPageVideoFeatureComponent> landingVideo_;
    std::shared_ptr<LandingPageCircleFeatureComponent> landingFeatureArticle_;
    std::shared_ptr<LandingPageCircleFeatureComponent> landingPhotoGallery_;
    std::vector<std::shared_ptr<LandingPageCircleFeatureComponent>> vArticleItems_;
};

} // namespace korvessa
