#include "app/view/components/landing/LandingPageContentContainer.h"

#include "app/model/PageKeys.h"
#include "app/model/values/LandingPageCoordsVO.h"
#include "app/util/Layout.h"
#include "app/view/components/landing/LandingPageTitle.h"
#include "app/view/components/landing/LandingTiles.h"
#include "app/view/components/landing/LandingTweetCards.h"
#include "content/vo/Article.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"

namespace korvessa {
namespace {

using Slot = LandingPageCoordsVO::Slot;

constexpr std::size_t kDonateSlot = 4;

// In dp.
constexpr double kSideMargin = 4;
constexpr double kShadowMargin = 10;
constexpr double kPhoneGap = 20;
constexpr double kPhoneBottomPad = 150;
constexpr double kTabletBottomPad = 100;

/// Gives elements their places, in the order of their slots.
class SlotLayout {
public:
    SlotLayout(double canvasWidth, LandingPageCoordsVO::LayoutKey key)
        : canvasWidth_(canvasWidth),
          isPhone_(key == LandingPageCoordsVO::LayoutKey::PortraitPhone),
          table_(LandingPageCoordsVO::coordsArray(key))
    {
    }

    void place(DisplayObject& element, std::size_t slot)
    {
        const double room = canvasWidth_ - 2 * dp(kSideMargin);
        shrinkToWidth(element, room);
        const QPointF position = slot < table_.size() ? fixed(element, table_[slot]) : stacked(element, slot);
        const double leftmost = dp(kSideMargin) - element.bounds().left() * element.scaleX();
        const double rightmost = leftmost + room - element.width();
        element.moveTo(std::round(std::max(leftmost, std::min(position.x(), rightmost))),
                       std::round(position.y()));
        runningBottom_ = element.bottom();
    }

private:
    QPointF fixed(const DisplayObject& element, Slot slot) const
    {
        return {slot.x * (isPhone_ ? canvasWidth_ - element.width() : canvasWidth_), dp(slot.y)};
    }

    /// Beyond the table a phone has one centred column, and a tablet a zigzag.
    QPointF stacked(const DisplayObject& element, std::size_t slot) const
    {
        const double spare = canvasWidth_ - element.width();
        if (isPhone_) {
            return {spare / 2, runningBottom_ + dp(kPhoneGap)};
        }
        const bool goesRight = (slot % 2 == 0) == ScreenUtils::isPortrait();
        return {spare * (goesRight ? 0.75 : 0.25), runningBottom_};
    }

    double canvasWidth_;
    bool isPhone_;
    std::span<const Slot> table_;
    double runningBottom_ = 0;
};

} // namespace

LandingPageContentContainer::LandingPageContentContainer() : copy_(add<Bitmap>()) {}

template <class Element, class... Args>
void LandingPageContentContainer::append(Args&&... args)
{
    slots_.push_back(std::make_shared<Element>(std::forward<Args>(args)...));
    tiles_->addChildAt(slots_.back(), 0);
}

void LandingPageContentContainer::setData(const PageData& data)
{
    slots_ = {tiles_->add<LandingPageTitle>(data.item<QString>(0), data.item<QString>(1)),
              tiles_->add<LandingPageSportFeatureComponent>(data.item<QString>(2))};
    append<LandingPageDonateBtnComponent>();
}

void LandingPageContentContainer::setRemoteData(const PageData& data)
{
    const DisplayObjectPtr donate = slots_.back();
    slots_.pop_back();
    if (const auto tweets = data.item<QList<TweetVO>>(2); !tweets.isEmpty()) {
        append<LandingPageTwitterComponent>(tweets);
    }
    if (const auto tweets = data.item<QList<TweetVO>>(3); !tweets.isEmpty()) {
        append<TwitterTeamComponentContainer>(tweets);
    }
    slots_.resize(kDonateSlot);
    slots_.push_back(donate);

    const auto articles = data.item<QList<Article>>(0);
    const auto appendArticle = [this](const Article& article) {
        append<LandingPageCircleFeatureComponent>(article.image300x375, article.title,
                                                  ApplicationStates::ARTICLE_DETAILS, article.id);
    };
    if (const GalleryMedia* video = data.find(PageKeys::VIDEO)) {
        append<LandingPageVideoFeatureComponent>(video->imageURL, video->title, video->videoURL);
    }
    if (!articles.isEmpty()) {
        appendArticle(articles.first());
    }
    if (const auto photos = data.value(PageKeys::IMAGES); !photos.isEmpty()) {
        append<LandingPageCircleFeatureComponent>(photos.first().imageURL, "PHOTO GALLERY",
                                                  ApplicationStates::PHOTO_GALLERY, photos);
    }
    std::ranges::for_each(articles.mid(1), appendArticle);
}

void LandingPageContentContainer::setCanvasWidth(double width, DeviceState deviceState)
{
    SlotLayout layout(width, LandingPageCoordsVO::layoutKey(deviceState));
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot]) {
            layout.place(*slots_[slot], slot);
        }
    }

    const double lowest = tiles_->bounds().bottom();
    const double pad = dp(ScreenUtils::isTablet() ? kTabletBottomPad : kPhoneBottomPad);
    clearGraphics();
    fillRect({0, 0, width, lowest + pad}, Qt::transparent);

    copySize_ = {width, lowest + dp(kShadowMargin)};
    if (showsCopy()) {
        drawContentCopy();
    }
}

void LandingPageContentContainer::swapContent()
{
    if (showsCopy()) {
        addChild(tiles_);
        copy_->setImage({});
    } else {
        // Leaving the stage first ends any press, whose look would otherwise be in the picture.
        tiles_->removeFromParent();
        drawContentCopy();
    }
}

void LandingPageContentContainer::drawContentCopy()
{
    copy_->setImage(drawToBitmap(*tiles_, copySize_));
}

} // namespace korvessa
