/*
 * Builds a sport's page in two stages and lays it out as one column. The constructor makes the
 * heading and, when there are athletes, the carousel; `setRemoteData` adds the article rows and
 * the chatter. `layOut` then places the blocks that exist, each below the one before, and returns
 * the bottom edge of the last. A block's pointer is null until the block is built, and the layout
 * goes by that.
 */
#include "app/view/components/details/SportsDetailContainer.h"

#include "app/controller/events/WebViewEvent.h"
#include "app/managers/GetNGBIconManager.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/util/StringUtils.h"
#include "app/view/components/ForwardButton.h"
#include "app/view/components/chatter/DetailsPageChatterComponent.h"
#include "app/view/components/details/RecentArticlesComponent.h"
#include "app/view/components/qualifiers/QualifiersComponent.h"
#include "content/vo/Article.h"
#include "content/vo/LightweightAthlete.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Drawing.h"
#include "platform/text/Markup.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kPhoneMargin = 6;
constexpr double kTabletMargin = 20;
constexpr double kHeadingGap = 11;
constexpr double kButtonWidth = 200;
constexpr double kTabletButtonDrop = 30;
constexpr double kPhoneButtonGap = 10;
constexpr double kBlockGap = 15;
constexpr double kIconOverhang = 50;
constexpr double kIconY = 18;

/// The body ends where its content does.
constexpr double kBottomPad = 0;

constexpr double kIconShareOfWidth = 0.88;
constexpr QColor kIconColor = rgb(0xD4DAE0);

// Flattens one level and keeps the order: {{a, b}, {}, {c}} gives {a, b, c}.
template <class Item>
QList<Item> joined(const QList<QList<Item>>& lists)
{
    QList<Item> all;
    for (const QList<Item>& list : lists) {
        all += list;
    }
    return all;
}

} // namespace

// `ngb` has been moved from once `detailVO_` is set, so the texts read `detailVO_`. That needs
// `detailVO_` to stay declared before `title_` and `description_`. Both texts start with a width
// of 0 and get their real one in `layOutHeading`.
SportsDetailContainer::SportsDetailContainer(NGB ngb, QList<QList<TweetVO>> tweets,
                                             QList<QList<StatusVO>> facebook,
                                             const QList<LightweightAthlete>& athletes,
                                             QList<Article> articles)
    : BackdropDetailsContainer(kBottomPad),
      detailVO_(std::move(ngb)),
      tweetsArray_(std::move(tweets)),
      facebookArray_(std::move(facebook)),
      articles_(std::move(articles)),
      margin_(wholeDp(ScreenUtils::isTablet() ? kTabletMargin : kPhoneMargin)),
      title_(addText(densityStyle("detailsPageHeaderTitle").text(StringUtils::capitalize(detailVO_.title)),
                     TextFieldOptions::wrapped(0))),
      description_(addText(densityStyle("detailsPageParagraph").markup(detailVO_.description),
                           TextFieldOptions::wrapped(0))),
      selectionProcedureLink_(std::make_shared<ForwardButton>())
{
    setSearchButtonLabel("View Selection Procedures");
    // The button exists for every sport, so it can be labelled without a check, but it joins the
    // display only here. `layOutHeading` makes the same test and leaves no room for a button that
    // is not on.
    if (hasProcedures()) {
        addChild(selectionProcedureLink_);
        procedures_ = selectionProcedureLink_->on(PointerEvent::RELEASE,
                                                  [this] { dispatch(WebViewEvent(detailVO_.procedures)); });
    }
    if (!athletes.isEmpty()) {
        addQualifiers(athletes);
    }
}

void SportsDetailContainer::setSearchButtonLabel(const QString& label)
{
    selectionProcedureLink_->setLabel(label, kButtonWidth);
}

void SportsDetailContainer::addQualifiers(const QList<LightweightAthlete>& athletes)
{
    Collection<QualifierVO> qualifiers("Test Qualifiers");
    // The position counts all athletes, not just the qualified: if those at 0 and 2 qualify
    // without a picture, their keys are "null 0" and "null 2".
    for (qsizetype position = 0; position < athletes.size(); ++position) {
        const LightweightAthlete& athlete = athletes[position];
        if (athlete.athleteStatus == "Qualified") {
            // The thumb's text is also the item's key in the carousel: athletes without a picture each get
            // their own.
            qualifiers.addItem({.name = athlete.firstName + ' ' + athlete.lastName,
                                .id = athlete.id,
                                .sport = athlete.ngb.title,
                                .qualifierComponentThumb = athlete.imageURL.isEmpty()
                                                               ? "null " + QString::number(position)
                                                               : athlete.imageURL});
        }
    }
    qualifiersComponent_ = add<QualifiersComponent>(qualifiers, canvasWidth());
    if (qualifiers.getLength() > 0) {
        // A touch on the carousel is the carousel's alone: the scroller around the body is told to let it go.
        touchGuard_ = qualifiersComponent_->on(PointerEvent::PRESS, [this](PointerEvent& press) {
            press.stopPropagation();
            // Raised on this container and bubbling, the cancel reaches the ancestors, which the
            // stopped press does not.
            dispatch(PointerEvent(PointerEvent::CANCEL, press.position, Bubbles::Yes));
        });
    }
}

void SportsDetailContainer::setRemoteData(const QList<QList<TweetVO>>& tweets,
                                          const QList<QList<StatusVO>>& facebook,
                                          const QList<Article>& articles)
{
    tweetsArray_ = tweets;
    facebookArray_ = facebook;
    articles_ = articles;
    if (!articles.isEmpty() && !ScreenUtils::isTablet()) {
        // One margin is taken off, not two: `layOut` puts the block at `margin_`, so its rows end
        // at the screen's right edge. With a margin of 6 on 480 pixels they are 474 wide.
        const double rowWidth = ScreenUtils::applicationWidth() - margin_;
        recentArticles_ = add<RecentArticlesComponent>(articles, rowWidth);
        // The link to the site follows the articles and does not count towards their limit of
        // three. It depends on the block, so without articles, or on a tablet, it is absent too.
        // The title is escaped because it goes into a string of markup.
        if (!detailVO_.id.isEmpty()) {
            recentArticles_->addRow(DetailsPageSubContentComponent::forSite(
                detailVO_.title, detailVO_.id, detailVO_.website,
                "Arvania " + escapeMarkup(detailVO_.title) + "<br>Official Site</br>", rowWidth,
                RecentArticlesComponent::rowHeight()));
        }
    }

    QList<TweetVO> allTweets = joined(tweets);
    // Each inner list may be in order, but the joined one need not be: times 10, 7 and then 9
    // become 10, 9, 7. Tweets of the same time keep their joined order. The wall posts are not
    // sorted.
    std::ranges::stable_sort(allTweets, std::greater(), &TweetVO::createdTime);
    chatterComponent_ =
        add<DetailsPageChatterComponent>(Collection(joined(facebook), "Wall Posts"),
                                         Collection(std::move(allTweets), "Tweets"), isLoggedIntoFacebook());
}

void SportsDetailContainer::destroy()
{
    dropBackdrop();
    touchGuard_.cancel();
}

double SportsDetailContainer::layOut(int width)
{
    double bottom = layOutHeading(width);
    // A missing block leaves `bottom` alone and so adds no gap. A block is fitted before its
    // bottom is read, since its height may depend on the width. With the heading ending at 300.4
    // and a gap of 15 pixels, the next block starts at 315.
    const auto stack = [&](const auto& block, int blockWidth) {
        if (block) {
            fit(*block, blockWidth);
            block->moveTo(margin_, std::round(bottom + dp(kBlockGap)));
            bottom = block->bottom();
        }
    };
    stack(qualifiersComponent_, width);
    stack(recentArticles_, width - margin_);
    stack(chatterComponent_, width);
    return bottom;
}

double SportsDetailContainer::layOutHeading(int width)
{
    const int textWidth = width - 2 * margin_;
    const auto button = hasProcedures() ? selectionProcedureLink_ : nullptr;
    const bool isButtonBeside = button && ScreenUtils::isTablet();

    title_->moveTo(margin_, dp(kHeadingGap));
    // The width comes before any use of `title_->bottom()`: the title wraps, so a narrower one can
    // be taller. The button's width is taken off only where the two stand side by side.
    title_->setWidth(textWidth - (isButtonBeside ? button->width() : 0));
    if (isButtonBeside) {
        button->moveTo(width - button->width() - margin_, title_->y() + dp(kTabletButtonDrop));
    } else if (button) {
        button->moveTo(margin_, title_->bottom() + dp(kPhoneButtonGap));
    }
    description_->setWidth(textWidth);
    // On a tablet the button starts lower than the title and can end below it, so the description
    // clears whichever reaches further down. Without a button the 0 gives way to the title.
    description_->moveTo(margin_,
                         std::max(title_->bottom(), button ? button->bottom() : 0) + dp(kHeadingGap));
    return description_->bottom();
}

QImage SportsDetailContainer::drawBackdrop(int width) const
{
    const int screenWidth = ScreenUtils::applicationWidth();
    Sprite backdrop;
    backdrop.add<Artwork>("SubPageBackgroundGradiant")->scaleToWidth(screenWidth);
    if (ScreenUtils::isTablet()) {
        const auto icon = GetNGBIconManager().getIcon(detailVO_.id);
        icon->setTint(kIconColor);
        // Scaled first, because the next line reads the resulting width. At a width of 1000 and
        // one pixel per dp, the icon is 880 wide and runs from 170 to 1050, 50 past the right
        // edge.
        icon->scaleToWidth(kIconShareOfWidth * width);
        icon->moveTo(width - icon->width() + dp(kIconOverhang), dp(kIconY));
        backdrop.addChild(icon);
    }
    return drawToBitmap(backdrop, QSizeF(screenWidth, backdrop.height()), Palette::kPage);
}

} // namespace korvessa
