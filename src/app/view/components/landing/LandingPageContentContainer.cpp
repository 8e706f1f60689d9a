/*
 * Builds the elements of the landing page in a wrapper sprite and places them slot by slot. The
 * order of `vUI_` decides which entry of the position table an element gets, and `currPhoneYPos_`
 * carries the bottom of each placed element to the next, so that those beyond the table can stack
 * below. `setData` comes first, then `setRemoteData`, and a layout needs at least the title from
 * `setData`. For cheap display the wrapper can be exchanged for a bitmap of itself, which must be
 * drawn before the exchange.
 */
#include "app/view/components/landing/LandingPageContentContainer.h"

#include "app/model/PageKeys.h"
#include "app/util/Layout.h"
#include "app/view/components/landing/LandingPageTitle.h"
#include "app/view/components/landing/LandingTiles.h"
#include "app/view/components/landing/LandingTweetCards.h"
#include "content/vo/Article.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"

namespace korvessa {
namespace {

// Slots 0 and 1 hold the title and the sport tile, 2 and 3 the tweet cards. The donate tile stays
// at 4 however many cards there are, so that it keeps its entry in the table.
constexpr std::size_t kDonateSlot = 4;

// In dp.
constexpr double kFirstBottom = 90;
constexpr double kPhoneGap = 20;
constexpr double kPhoneBottomPad = 150;
constexpr double kTabletBottomPad = 100;
constexpr double kCardMargin = 4; ///< between a shrunk athlete card and the sides of the screen
/// What the shadows of the tweet cards and the donate tile reach beyond their bounds, which the picture of
/// the elements keeps. The other tiles keep their shadows within their pictures.
constexpr double kShadowOverhang = 5;

// Beyond the table a tablet's elements zigzag down: at these shares of the width that each leaves.
constexpr double kNearShare = 0.25;
constexpr double kFarShare = 0.75;

} // namespace

LandingPageContentContainer::LandingPageContentContainer()
    : canvasWidth_(ScreenUtils::applicationWidth()),
      currPhoneYPos_(dp(kFirstBottom)),
      bmCopy_(std::make_shared<Bitmap>())
{
}

void LandingPageContentContainer::append(const DisplayObjectPtr& element)
{
    // Index 0 is the bottom of the display order, so a later slot lies beneath the earlier ones.
    sWrapper_->addChildAt(element, 0);
    vUI_.push_back(element);
}

void LandingPageContentContainer::setData(const PageData& data)
{
    sPageTitleContainer_ = sWrapper_->add<LandingPageTitle>(data.item<QString>(0), data.item<QString>(1));

    sportsBtn_ = std::make_shared<LandingPageSportFeatureComponent>();
    sportsBtn_->setType(ApplicationStates::SPORTS_DETAILS);
    sportsBtn_->setGuid(data.item<QString>(2));
    sWrapper_->addChild(sportsBtn_);

    vUI_ = {sPageTitleContainer_, sportsBtn_};
    donateBtn_ = std::make_shared<LandingPageDonateBtnComponent>();
    append(donateBtn_);
}

void LandingPageContentContainer::setRemoteData(const PageData& data)
{
    const auto articles = data.item<QList<Article>>(0);
    const GalleryMedia* video = data.find(PageKeys::VIDEO);
    const auto photos = data.value(PageKeys::IMAGES);
    const auto athleteTweets = data.item<QList<TweetVO>>(2);
    const auto teamTweets = data.item<QList<TweetVO>>(3);

    // This drops the donate tile from slot 2, where `setData` left it. It remains a child of the
    // wrapper, so further down only its slot is filled again.
    vUI_ = {sPageTitleContainer_, sportsBtn_};
    if (!athleteTweets.isEmpty()) {
        const auto card = std::make_shared<LandingPageTwitterComponent>();
        card->setTweetData(athleteTweets);
        card->createLandingPageTwitterComponent();
        athleteCard_ = card;
        append(card);
    }
    if (!teamTweets.isEmpty()) {
        const auto card = std::make_shared<TwitterTeamComponentContainer>();
        card->setTweetData(teamTweets);
        card->createLandingPageTwitterComponent();
        append(card);
    }
    // Pads with null up to the donate slot. With team tweets alone, that card takes slot 2 and
    // slot 3 stays null.
    vUI_.resize(kDonateSlot);
    vUI_.push_back(donateBtn_);

    const auto makeArticle = [](const Article& article) {
        auto circle =
            std::make_shared<LandingPageCircleFeatureComponent>(article.image300x375, article.title);
        circle->setType(ApplicationStates::ARTICLE_DETAILS);
        circle->setGuid(article.id);
        return circle;
    };
    if (video) {
        landingVideo_ = std::make_shared<LandingPageVideoFeatureComponent>(video->imageURL, video->title, "");
        landingVideo_->setVideoURL(video->videoURL);
        append(landingVideo_);
    }
    if (!articles.isEmpty()) {
        landingFeatureArticle_ = makeArticle(articles.first());
        append(landingFeatureArticle_);
    }
    if (!photos.isEmpty()) {
        landingPhotoGallery_ =
            std::make_shared<LandingPageCircleFeatureComponent>(photos.first().imageURL, "PHOTO GALLERY");
        landingPhotoGallery_->setType(ApplicationStates::PHOTO_GALLERY);
        landingPhotoGallery_->setData(photos);
        append(landingPhotoGallery_);
    }
    // The first article already has its own tile, so the rest start at the second; with one
    // article or none this loop does nothing.
    for (const Article& article : articles.mid(1)) {
        vArticleItems_.push_back(makeArticle(article));
        append(vArticleItems_.back());
    }
}

void LandingPageContentContainer::setCanvasWidth(double width, DeviceState deviceState)
{
    currOrentation_ = LandingPageCoordsVO::layoutKey(deviceState);
    canvasWidth_ = width;
    const bool isPhone = currOrentation_ == LandingPageCoordsVO::LayoutKey::PortraitPhone;
    for (std::size_t slot = 0; slot < vUI_.size(); ++slot) {
        // Flips for empty slots too, so the side an element takes depends on its slot and not on
        // how many are present. Slot 0 sees true, slot 5 false, slot 6 true.
        if (!isPhone) {
            isEven_ = !isEven_;
        }
        if (vUI_[slot]) {
            place(*vUI_[slot], slot, isPhone);
        }
    }

    // The scroll range ends that far below the lowest element.
    const QRectF content = sWrapper_->bounds();
    const double pad = dp(ScreenUtils::isTablet() ? kTabletBottomPad : kPhoneBottomPad);
    // The rectangle belongs to the container and not to the wrapper: it is not measured with the
    // elements, and it keeps the range while the copy is shown. The old one is cleared first, or a
    // taller earlier layout would still count.
    clearGraphics();
    fillRect({0, 0, std::max(content.right(), 0.0), content.bottom() + pad}, Qt::transparent);

    // The title's x stands for the empty strip left of the elements. A wrapper 600 wide with the
    // title at 20 and an overhang of 5 gives 625, or 620 on a screen of 620.
    copyWidth_ = std::min(sWrapper_->width() + sPageTitleContainer_->x() + dp(kShadowOverhang),
                          static_cast<double>(ScreenUtils::applicationWidth()));
    // The next layout must start its zigzag on the same side.
    isEven_ = false;
    if (showsCopy()) {
        drawContentCopy();
    }
}

void LandingPageContentContainer::place(DisplayObject& element, std::size_t slot, bool isPhone)
{
    const bool isAthleteCard = &element == athleteCard_.get();
    if (isAthleteCard) {
        // A card shrunk by an earlier layout has to be measured at full size, or `spare` would be
        // wrong and the card could not grow back.
        element.setScale(1);
    }
    static const std::vector<LandingPageCoordsVO::Slot> kNoRow;
    const auto found = coords_.coordsArray().find(currOrentation_);
    // A layout without a row in the table gets an empty one, and all its elements are stacked.
    const auto& row = found != coords_.coordsArray().end() ? found->second : kNoRow;
    const double spare = canvasWidth_ - element.width();
    QPointF position;
    if (slot < row.size()) {
        const LandingPageCoordsVO::Slot fixed = row[slot];
        // On a phone x is a share of the free width, otherwise of the whole canvas. At 0.5, an
        // element 100 wide on a canvas of 400 starts at 150 on a phone and at 200 elsewhere.
        position = {isPhone ? spare * fixed.x : canvasWidth_ * fixed.x, dp(fixed.y)};
    } else if (isPhone) {
        position = {spare / 2, currPhoneYPos_ + dp(kPhoneGap)};
    } else {
        // In portrait slot 5 is near and slot 6 far; in landscape it is the reverse. With 400 to
        // spare, near is x = 100 and far is x = 300.
        const bool isFar = isEven_ == ScreenUtils::isPortrait();
        position = {spare * (isFar ? kFarShare : kNearShare), currPhoneYPos_};
    }
    element.moveTo(position);
    if (isAthleteCard) {
        fitAthleteCard(element);
    }
    // Read after the athlete card has been fitted, so the next element follows its final size.
    currPhoneYPos_ = element.bottom();
}

/// On the narrower phones the athlete card's place cuts it off at a side: there it is shrunk to the screen,
/// less a margin, and moved in.
void LandingPageContentContainer::fitAthleteCard(DisplayObject& card)
{
    // The card's drawn left edge, which need not be at its origin; the offset shrinks with the
    // scale, so it is worked out anew at each call.
    const auto visible = [&card] { return card.x() + card.bounds().left() * card.scaleX(); };
    if (visible() >= 0 && visible() + card.width() <= canvasWidth_) {
        return;
    }
    const double room = canvasWidth_ - 2 * dp(kCardMargin);
    shrinkToWidth(card, room);
    const double leftmost = card.x() - visible() + dp(kCardMargin);
    // Keeps the card as near its place as the margins allow. With a margin of 4, a canvas of 320
    // and a card 200 wide at x = 150, `leftmost` is 4 and the limit 4 + 312 - 200 = 116, which
    // leaves the right edge at 316.
    card.setX(std::max(leftmost, std::min(card.x(), leftmost + room - card.width())));
}

void LandingPageContentContainer::drawContentCopy()
{
    const double height = sWrapper_->height() + sPageTitleContainer_->y() + dp(kShadowOverhang);
    bmCopy_->setImage(drawToBitmap(*sWrapper_, {copyWidth_, height}));
}

bool LandingPageContentContainer::showsCopy() const
{
    return bmCopy_->parent() != nullptr;
}

void LandingPageContentContainer::swapContent()
{
    if (showsCopy()) {
        // Coming back, the wrapper must be on the stage before `activate`, since the tiles were
        // disarmed when it left. The picture is released, so `drawContentCopy` has to run again
        // before the next swap to it.
        addChild(sWrapper_);
        removeChild(*bmCopy_);
        bmCopy_->setImage({});
        activate();
    } else {
        addChild(bmCopy_);
        removeChild(*sWrapper_);
    }
}

void LandingPageContentContainer::activate()
{
    const auto arm = [](const auto& tile) {
        // Tiles for which the day had nothing are null.
        if (tile) {
            tile->addListeners();
        }
    };
    arm(landingVideo_);
    arm(landingFeatureArticle_);
    std::ranges::for_each(vArticleItems_, arm);
    arm(landingPhotoGallery_);
    arm(donateBtn_);
    arm(sportsBtn_);
}

} // namespace korvessa
