/*
 * Builds a bar and one body chosen by the application state, then fills that body from page data
 * that arrives later. On a first visit didEnter() asks for the data, and setRemoteDate() delivers
 * it, lays the page out, arms the listeners and reports the page ready; on a return the data is
 * already in place, so willEnter() arms the listeners itself. The article kept by setArticle() is
 * what the share and favourite handlers act on, so they do nothing until one has arrived. Sharing
 * freezes the body, and a cancelled or completed share unfreezes it.
 */
#include "app/view/DetailsPageView.h"

#include "app/controller/events/FavoriteEvent.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/TwitterButtonEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/managers/SubNavStateManager.h"
#include "app/model/PageKeys.h"
#include "app/scroll/QNXScroller.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/details/ArticleDetailsContainer.h"
#include "app/view/components/details/AthleteDetailsContainer.h"
#include "app/view/components/details/DetailsPageSubContentContainer.h"
#include "app/view/components/details/SportsDetailContainer.h"
#include "app/view/components/subnav/SubNavButtons.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "content/local/LocalData.h"
#include "platform/controls/CoverWatch.h"
#include "platform/display/DisplayEvents.h"
#include "platform/motion/Clock.h"

namespace korvessa {
namespace {

using enum ApplicationStates;

// In dp.
constexpr double kPanelHeight = 229;
// Used in landscape, where the panel stands to the right of the body; the height applies in
// portrait, where it lies below.
constexpr double kPanelWidth = 256;

constexpr Duration kShareResultTime = 3000ms;

} // namespace

void DetailsPageView::build()
{
    buildBar();
    mainContent_ = makeBody();
}

void DetailsPageView::buildBar()
{
    topNav_ = wrapper().add<SubNavigationView>();
    // Nothing is called on the manager: whatever it does to the bar happens as it is made or as it
    // goes out of scope.
    const SubNavStateManager stateManager(*topNav_, state());
    if (const auto* sport = data().at<NGB>(0); sport != nullptr && ScreenUtils::isTablet()) {
        topNav_->addSportsDropdown(data().value(PageKeys::NGBS), sport->id);
    }
    topNav_->setBackButton(true);
}

void DetailsPageView::arm()
{
    // Starting from an empty set keeps a second call from leaving two handlers on one event, which
    // would, for instance, save a favourite and delete it again on the same tap.
    armed_.clear();
    armed_ += topNav_->backButton().on(PointerEvent::CLICK, [this] {
        dispatch(NavigationEvent::requestPage({.transition = NavigationTransitionTypes::REPLACE_POP}));
    });
    armed_ += topNav_->on(TwitterButtonEvent::SHARE, [this] { shareOnTwitter(); });
    armed_ += topNav_->on(UserFacebookEvent::SHARE, [this](UserFacebookEvent& withoutLink) {
        // The bar's event has the same type as the one shareOnFacebook() dispatches, which the
        // mediator relays. Stopping it here leaves only the one that carries the article's link.
        withoutLink.stopImmediatePropagation();
        shareOnFacebook();
    });
    armed_ += topNav_->on(FavoriteEvent::SAVE_TAGS, [this] { toggleFavorite(); });
    // Heard from anywhere inside the body, the body itself included.
    armed_ += mainContent_->on(DisplayEvent::CHILDREN_CHANGED, [this] { onBodyChanged(); });
}

void DetailsPageView::onBodyChanged()
{
    // Where the body fills the whole view port, the scroller takes in what the body has become.
    const bool isWholeHeight =
        ScreenUtils::isTablet() ? state() == ARTICLE_DETAILS : state() != ARTICLE_DETAILS;
    // In the other combinations of device and state the scroller keeps the height that the last
    // layOut() gave it.
    if (isWholeHeight && mainScroller() != nullptr) {
        mainScroller()->setScrollHeight(topNav_->getViewportHeight());
        mainScroller()->update();
    }
}

void DetailsPageView::destroy()
{
    SnapshotPageView::destroy();
    armed_.clear();
    // The pending callback captures this page, so it must not outlive it.
    shareCompletedTimeout_.cancel();
}

std::shared_ptr<AbstractDetailsContainer> DetailsPageView::makeBody() const
{
    switch (state()) {
    case SPORTS_DETAILS:
        // The tweets, the posts and the articles come with the remote data; a tablet shows no articles in the
        // body.
        return std::make_shared<SportsDetailContainer>(
            data().item<NGB>(0), data().value(PageKeys::TWEETS), data().value(PageKeys::FACEBOOK),
            data().value(PageKeys::ATHLETES),
            ScreenUtils::isTablet() ? QList<Article>() : data().value(PageKeys::ARTICLES));
    case ATHLETE_DETAILS:
        return std::make_shared<AthleteDetailsContainer>(data().item<QString>(1));
    // Each state other than the two above gets an article body, which starts empty and is filled
    // by setArticle().
    default:
        return std::make_shared<ArticleDetailsContainer>();
    }
}

void DetailsPageView::willEnter()
{
    // The scroller is shared, so it is bound to this page's wrapper and body again on each entry.
    mainScroller()->init(wrapper());
    mainScroller()->setContent(mainContent_);
    // A page that comes back by `POP` has its remote data already.
    if (hasBeenShown()) {
        arm();
    }
}

// The panel takes its part of the view port first and the body gets the rest. At one pixel per dp,
// a portrait view port 1000 high leaves the body 771 and puts the panel at top + 771; a landscape
// width of 1024 leaves the body 768 and puts the panel at x 768. Without a panel the body has it
// all.
void DetailsPageView::layOut()
{
    // The bar is resized first because the view port read below is taken from it.
    topNav_->onStageResize();
    const double top = topNav_->getViewportY();
    int width = ScreenUtils::applicationWidth();
    double height = topNav_->getViewportHeight();

    if (subContent_ && ScreenUtils::isPortrait()) {
        const double panelHeight = wholeDp(kPanelHeight);
        height -= panelHeight;
        subContent_->setCanvas(width, panelHeight);
        subContent_->moveTo(0, top + height);
    } else if (subContent_) {
        const int panelWidth = wholeDp(kPanelWidth);
        width -= panelWidth;
        subContent_->setCanvas(panelWidth, height);
        subContent_->moveTo(width, top);
    }

    QNXScroller& scroller = *mainScroller();
    scroller.setScrollY(top);
    // The scroller stays as wide as the application even where the panel narrows the body.
    scroller.setScrollWidth(ScreenUtils::applicationWidth());
    scroller.setScrollHeight(height);
    mainContent_->resizeTo(width, height);
    scroller.update();
}

void DetailsPageView::didEnter()
{
    mainContent_->setIsLoggedIntoFacebook(isLoggedIntoFacebook_);
    whileShown(watchCover(*this, [this](bool isCovered) { mainContent_->setCovered(isCovered); }));
    if (!hasBeenShown()) {
        requestRemoteData();
    } else {
        mainContent_->unfreezeArticle();
    }
}

void DetailsPageView::willLeave()
{
    // An unfreeze still to come would otherwise bring the article back after transitionOut(), on a
    // page that is leaving.
    shareCompletedTimeout_.cancel();
    mainContent_->transitionOut();
}

void DetailsPageView::destroyDetails()
{
    if (state() == ATHLETE_DETAILS) {
        mainContent_->destroy();
    }
}

// A sport is asked for by its id and an article by the string the page was opened with.
void DetailsPageView::requestRemoteData()
{
    PageRequest request;
    if (state() == SPORTS_DETAILS) {
        request.data = PageData::of(data().item<NGB>(0).id);
    } else if (state() == ARTICLE_DETAILS) {
        request.data = PageData::of(data().item<QString>(0));
    }
    dispatch(NavigationEvent(NavigationEvent::REQUEST_PAGE_DATA, request));
}

void DetailsPageView::setRemoteDate(const PageData& remote)
{
    remoteData_ = std::make_shared<PageData>(remote);
    // A tablet shows the articles in its panel, a phone in the body.
    const bool isTablet = ScreenUtils::isTablet();
    const QList<Article> articles = isTablet ? QList<Article>() : remote.value(PageKeys::ARTICLES);
    if (state() == SPORTS_DETAILS) {
        mainContent_->setRemoteData(remote.value(PageKeys::TWEETS), remote.value(PageKeys::FACEBOOK),
                                    articles);
    } else if (state() == ATHLETE_DETAILS) {
        mainContent_->setAthlete(remote.at<Athlete>(0), remote.find(PageKeys::LATEST_TWEET),
                                 remote.value(PageKeys::FAN_WALL), articles);
    } else {
        setArticle(remote.at<Article>(0));
    }
    if (isTablet) {
        addPanel(remote);
    }
    // The panel, if there is one, must exist by now, because the layout takes its room from the
    // body.
    onStageResize();
    arm();
    // Reported last, when the page is filled, laid out and listening.
    dispatch(NavigationEvent(NavigationEvent::VIEW_IS_READY_FOR_TRANSITON));
}

// A null article still goes to the body but leaves article_ as it was, so on a fresh page sharing
// and favourites stay without effect. The member is a copy, so the handlers do not depend on how
// long the pointer stays valid.
void DetailsPageView::setArticle(const Article* article)
{
    mainContent_->setArticle(article);
    if (article != nullptr) {
        article_ = *article;
        topNav_->favBtn()->setFavorite(LocalData::api().isFavorite(article->id));
    }
}

// With all three lists empty no panel is made, subContent_ stays null and layOut() leaves the
// whole view port to the body. The lists come from the remote data, the name, id and link from the
// data the page was opened with.
void DetailsPageView::addPanel(const PageData& remote)
{
    const QList<Article> articles = remote.value(PageKeys::ARTICLES);
    const QList<GalleryMedia> photos = remote.value(PageKeys::PHOTOS);
    const QList<GalleryMedia> videos = remote.value(PageKeys::VIDEOS);
    if (!articles.isEmpty() || !photos.isEmpty() || !videos.isEmpty()) {
        subContent_ = wrapper().add<DetailsPageSubContentContainer>(state());
        subContent_->setData(data().value(PageKeys::NGB_NAME), data().value(PageKeys::NGB_ID),
                             data().value(PageKeys::EXTERNAL_LINK), articles, photos, videos);
    }
}

void DetailsPageView::shareOnTwitter()
{
    if (article_) {
        // Frozen before the dispatch, so that the article is already a still picture when the
        // share brings up anything of its own.
        mainContent_->freezeArticle();
        UserTwitterEvent share(UserTwitterEvent::SHARE);
        share.statusUpdateMessage = article_->websiteURL;
        dispatch(share);
    }
}

void DetailsPageView::shareOnFacebook()
{
    if (article_) {
        mainContent_->freezeArticle();
        UserFacebookEvent share(UserFacebookEvent::SHARE);
        share.shareLink = article_->websiteURL;
        dispatch(share);
    }
}

void DetailsPageView::cancelFacebookShare()
{
    // Without this, the timeout of an earlier completed share could fire later and unfreeze an
    // article that has been frozen again for the next one.
    shareCompletedTimeout_.cancel();
    mainContent_->unfreezeArticle();
}

void DetailsPageView::shareCompleted()
{
    // Keeping the subscription lets a cancelled share, willLeave() and destroy() call the unfreeze
    // off.
    shareCompletedTimeout_ = Clock::after(kShareResultTime, [this] { mainContent_->unfreezeArticle(); });
}

// The store decides which way the toggle goes, not the look of the button: a saved article is
// deleted, any other is written, and its tags go along both times.
void DetailsPageView::toggleFavorite() const
{
    if (!article_) {
        return;
    }
    LocalData& store = LocalData::api();
    if (store.isFavorite(article_->id)) {
        store.deleteFavorite(article_->id, article_->tags);
    } else {
        store.writeFavorite(article_->id, article_->tags);
    }
}

} // namespace korvessa
