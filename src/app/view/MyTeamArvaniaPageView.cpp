/*
 * Lists articles that arrive after the page has slid in. `didEnter` asks for them, and
 * `setRemoteData` collects them, rebuilds the grid's items and lays out again. A swipe that can
 * turn the page raises the preloader first and turns a second later. `isPreparingSlide_` spans the
 * time from there until the grid's `HIDE_PRELOADER`, so a page that leaves in between knows to
 * take the preloader down itself.
 */
#include "app/view/MyTeamArvaniaPageView.h"

#include "app/util/HTMLRenderer.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/listings/ArticleListingCollectionView.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "content/vo/Article.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

namespace korvessa {
namespace {

constexpr double kDotsBand = 35;   // pixels
constexpr double kDotsMargin = 60; // dp
constexpr Duration kSwipeDelay = 1000ms;

} // namespace

MyTeamArvaniaPageView::MyTeamArvaniaPageView()
    : MyTeamArvaniaPageView(
          std::make_shared<ArticleListingCollectionView>(std::make_shared<ListingItemCollection>()))
{
}

// Taking the grid as a parameter lets the base class and `articles_` share one object, the latter
// with its full type. The base is initialised first, so it copies the pointer before the member
// moves it.
MyTeamArvaniaPageView::MyTeamArvaniaPageView(std::shared_ptr<ArticleListingCollectionView> articles)
    : ListingPageView(articles, "Latest News"),
      articles_(std::move(articles)),
      backdrop_(std::make_shared<Artwork>("SubPageBackgroundGradiant"))
{
    content().addChildAt(backdrop_, 0);
    listen(grid(), VLTEvent::HIDE_PRELOADER, [this] { isPreparingSlide_ = false; });
}

void MyTeamArvaniaPageView::setData(PageDataPtr data)
{
    ListingPageView::setData(std::move(data));
    // `setRemoteData` appends, so articles of earlier data would otherwise stay in the list.
    articleList_.clear();
}

void MyTeamArvaniaPageView::build()
{
    if (state() == ApplicationStates::SEARCH_RESULTS) {
        bar().setTitle("Search Results");
        bar().setBackButtonLabel("Back");
        bar().setBackButton(true);
    }
}

void MyTeamArvaniaPageView::willEnter()
{
    ListingPageView::willEnter();
    // A page pushed over this one, such as a sign-in, brings back this page object, which let go of its tiles
    // as it left.
    articles_->restore();
}

void MyTeamArvaniaPageView::layOut()
{
    const double width = ScreenUtils::applicationWidth();
    const double viewHeight = bar().getViewportHeight();
    // The tiles of every layout load their pictures at once.
    articles_->setIsFirstLoad(true);
    if (ScreenUtils::isTablet()) {
        placeGrid({width, viewHeight - kDotsBand}, 0);
        // Sets the dots within the band below the grid: with a view 700 high and dots of 10, y is
        // 700 - (35 - 5) / 2 = 685.
        placeDotsAndScroller(viewHeight - (kDotsBand - ListingPaginationChiplets::dotSize() / 2) / 2);
    } else {
        placeGrid(phoneCanvas(), 0);
        placeDotsAndScroller(phoneCanvas().height() + kDotsBand);
    }
}

double MyTeamArvaniaPageView::dotsMargin() const
{
    return dp(kDotsMargin);
}

void MyTeamArvaniaPageView::addListeners()
{
    // Without a stage this does nothing, so the page must be on the stage when it is called.
    if (Stage* stage = this->stage()) {
        stage->pointer().setInputMode(InputMode::Gestures);
        whileShown(stage->on(SwipeEvent::SWIPE, [this](const SwipeEvent& swipe) { onSwipe(swipe.offsetX); }));
    }
}

void MyTeamArvaniaPageView::didEnter()
{
    whileShown(bar().backButton().on(PointerEvent::CLICK, [this] { goBack(); }));
    dispatch(NavigationEvent(NavigationEvent::REQUEST_PAGE_DATA, {.data = PageData::of()}));
}

void MyTeamArvaniaPageView::destroy()
{
    ListingPageView::destroy();
    articles_->destroy();
    articleList_.clear();
}

void MyTeamArvaniaPageView::willLeave()
{
    // A request that was made just before the swipe can still take the page away.
    if (isPreparingSlide_) {
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
    }
}

void MyTeamArvaniaPageView::setRemoteData(const PageData& remote)
{
    // The latest news come as [latest, a second list that is always missing], results as [results].
    for (const std::size_t list : {0, 1}) {
        articleList_.append(remote.item<QList<Article>>(list));
    }
    const bool isLatestNews = state() == ApplicationStates::MY_TEAM_ARVANIA;
    // The whole list is added again below, so without this a second answer would show the earlier
    // articles twice.
    grid().data().clearCollection();
    for (const Article& article : articleList_) {
        grid().data().addItem({.imageURL = article.image600x375,
                               .articleTitle = article.title,
                               .articleID = article.id,
                               .articleText = HTMLRenderer::api().plainText(article.text),
                               .articlePublishDate = article.publishDate,
                               .hasFavoriting = isLatestNews});
    }
    // The layout comes after the items are in, and the ready event goes out even if there are
    // none.
    onStageResize();
    dispatch(NavigationEvent(NavigationEvent::VIEW_IS_READY_FOR_TRANSITON));
}

void MyTeamArvaniaPageView::onSwipe(int offset)
{
    // The preloader goes up only if there is a page on that side and no slide is running. The sign
    // has to agree with `turnPage`, where a positive offset means the previous page.
    const bool hasPage = offset > 0 ? grid().hasPrevious() : grid().hasNext();
    if (hasPage && !grid().isTransitioning()) {
        isPreparingSlide_ = true;
        dispatch(VLTEvent(VLTEvent::SHOW_PRELOADER));
    }
    // Tied to the page being shown, so a turn that is still waiting is dropped when the page
    // leaves.
    whileShown(Clock::after(kSwipeDelay, [this, offset] { turnPage(offset); }));
}

} // namespace korvessa
