/*
 * Shows one day's content over a backdrop, and turns swipes and drawer picks into requests for
 * another day. The first entry puts up the drawer and asks for remote data; `setRemoteData` fills
 * the content, renews the backdrop and arms the listeners, while a later entry arms them at once.
 * `followArchiveMenu` decides from the drawer's state whether the page or the drawer gets the
 * gestures. During a scroll a drawn copy stands in for the live content, and `removeListeners`
 * undoes that whenever the page leaves or is destroyed.
 */
#include "app/view/LandingPageView.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/image/BackgroundImage.h"
#include "app/model/BackgroundImageModel.h"
#include "app/model/PageKeys.h"
#include "app/model/TransitionStatus.h"
#include "app/scroll/QNXScroller.h"
#include "app/util/Palette.h"
#include "app/view/components/landing/ArchiveScroller.h"
#include "app/view/components/landing/LandingPageContentContainer.h"
#include "content/util/DateText.h"
#include "platform/display/Artwork.h"
#include "platform/display/Stage.h"

#include <QPainter>

namespace korvessa {
namespace {

constexpr QColor kGround = rgb(0xB5D6EF);
constexpr double kCreditAlpha = 0.25;
constexpr double kCreditMargin = 10; // dp
constexpr int kScrollFrameRate = 45;

/// The backdrop cut to the screen, and darkened towards the top so that the white title reads on any photo.
QImage makeBackground(const QImage& backdrop)
{
    constexpr double kShadeHeight = 400; // dp
    const QRectF shaded(0, 0, ScreenUtils::applicationWidth(), dp(kShadeHeight));
    QLinearGradient shade(shaded.topLeft(), shaded.bottomLeft());
    const auto navy = [](double alpha) { return rgb(Palette::kNavy.rgb(), alpha); };
    // The shade thins out in uneven steps: alpha 0.7 at the top, 0.45 at 200 dp, 0.12 at 320 dp
    // and nothing at 400 dp, so it ends without a visible edge.
    shade.setStops({{0, navy(0.7)}, {0.5, navy(0.45)}, {0.8, navy(0.12)}, {1, navy(0)}});

    QImage background = BackgroundImage(backdrop).getBitmapData();
    // The temporary painter ends with this statement, so that painting is finished before the
    // image is returned.
    QPainter(&background).fillRect(shaded, shade);
    return background;
}

// `today` goes to the last entry alone, found by comparing addresses, so the loop must take `day`
// by reference: a copy would never match. With an empty archive the loop does not run, and `last`
// is not called. An id that is not a number becomes 0.
Collection<DayDateVO> toDrawerDays(const QList<LandingPageVO>& archive)
{
    Collection<DayDateVO> days("Test Days");
    for (const LandingPageVO& day : archive) {
        days.addItem({.id = day.day.toUInt(),
                      .date = day.date,
                      .image = day.imageURL + "_Thumb.jpg",
                      .showing = true,
                      .today = &day == &archive.last()});
    }
    return days;
}

} // namespace

LandingPageView::LandingPageView()
    : SnapshotPageView(kGround),
      background_(wrapper().add<Bitmap>()),
      creditLogo_(wrapper().add<Artwork>("PhotoAgencyLogo", ScreenUtils::dpiScale())),
      content_(std::make_shared<LandingPageContentContainer>())
{
    creditLogo_->setAlpha(kCreditAlpha);
    // The default must be in the shared model before `takeBackdrop` reads it from there.
    BackgroundImageModel::api().setBD(Artwork::image("LandingDefaultBg", 1));
    takeBackdrop();
}

void LandingPageView::build()
{
    content_->setData(data());
    // `layOut` does not use the archive; the drawer's list and the range check in `onSwipe` do.
    archive_ = data().item<QList<LandingPageVO>>(3);
}

void LandingPageView::willEnter()
{
    constexpr int kAboveCreditLogo = 2;
    // Back by `POP`: the tiles left the stage with the page, which disarmed them.
    if (hasBeenShown()) {
        content_->activate();
    }
    // The page has no bar: its view port starts at the top left, wherever the page before had it.
    mainScroller()->setScrollX(0);
    mainScroller()->setScrollY(0);
    mainScroller()->init(wrapper(), kAboveCreditLogo);
    mainScroller()->setContent(content_);
}

void LandingPageView::layOut()
{
    const QSize screen = ScreenUtils::applicationSize();
    // Remade for a new screen size, or after `takeBackdrop` has emptied the image.
    if (background_->image().size() != screen) {
        background_->setImage(makeBackground(backdrop_));
    }
    creditLogo_->moveTo(screen.width() - creditLogo_->width() - dp(kCreditMargin),
                        screen.height() - creditLogo_->height() - dp(kCreditMargin));
    // The canvas width comes before the scroll width, which reads the content's resulting width:
    // content 1500 wide on a screen of 1000 gives 1500, content 600 wide gives 1000.
    content_->setCanvasWidth(screen.width(), ScreenUtils::currentDeviceState());

    mainScroller()->setScrollWidth(std::max<double>(screen.width(), content_->width()));
    mainScroller()->setScrollHeight(screen.height());
    // A layout can come while the drawer is open, and must not set the paused content moving
    // again.
    mainScroller()->update(/*keepPaused=*/true);

    // The drawer joins the page only in `didEnter`, so layouts before that pass it by.
    if (archiveMenu_ && contains(*archiveMenu_)) {
        archiveMenu_->resizeTo(screen.width());
        // That may have cut a slide short, of which the drawer says nothing.
        followArchiveMenu();
    }
}

void LandingPageView::didEnter()
{
    // The drawer goes up first, because `addListeners` reads its state and subscribes to it.
    showArchiveMenu();
    if (hasBeenShown()) {
        addListeners();
    } else {
        dispatch(NavigationEvent(NavigationEvent::REQUEST_PAGE_DATA,
                                 {.data = PageData::of(data().value(PageKeys::REQUESTED_DATE))}));
    }
}

void LandingPageView::setRemoteData(const PageData& remote)
{
    // `isLive` is tested first, so data that reaches a page that is not live leaves the flag
    // unset. A second answer is not applied, yet the event below goes out every time.
    if (isLive() && !std::exchange(hasRemoteData_, true)) {
        content_->setRemoteData(remote);
        takeBackdrop();
        // `takeBackdrop` has emptied the background, and a layout has to draw the new one.
        onStageResize();
        addListeners();
    }
    dispatch(NavigationEvent(NavigationEvent::VIEW_IS_READY_FOR_TRANSITON));
}

void LandingPageView::willLeave()
{
    removeListeners();
    if (archiveMenu_) {
        removeChild(*archiveMenu_);
    }
}

void LandingPageView::destroy()
{
    // Before the base class's teardown, while the content can still be swapped back.
    removeListeners();
    SnapshotPageView::destroy();
}

void LandingPageView::removeListeners()
{
    listeners_.clear();
    swipes_.cancel();
    // The page may go in the middle of a scroll; this brings back the live content, the stage's
    // quality and the frame rate.
    setScrolling(false);
}

void LandingPageView::onTransitionOutComplete()
{
    SnapshotPageView::onTransitionOutComplete();
    // Dropped only now, since `willLeave` still needs the pointer to take the drawer off the page.
    archiveMenu_.reset();
}

void LandingPageView::takeBackdrop()
{
    backdrop_ = BackgroundImageModel::api().bd();
    // An empty image never has the screen's size, so the next `layOut` makes the background anew.
    background_->setImage({});
}

void LandingPageView::showArchiveMenu()
{
    using Drawer = ArchiveScroller;
    const int shownDay = data().value(PageKeys::CURRENT_INDEX);
    const int width = ScreenUtils::applicationWidth();
    // The drawer is shared and may already hold its days from an earlier page; then only the shown
    // day and the width are brought up to date. It must have been set before this point.
    if (archiveMenu_->hasData()) {
        archiveMenu_->activateList(width, Drawer::kHeight, Drawer::kColumnWidth, shownDay);
        archiveMenu_->resizeTo(width);
    } else {
        archiveMenu_->activateListData(toDrawerDays(archive_), width, Drawer::kHeight, Drawer::kColumnWidth,
                                       shownDay);
    }
    addChild(archiveMenu_);
}

void LandingPageView::addListeners()
{
    using Pick = ArchiveScroller::PickEvent;
    // Dropping the old subscriptions first keeps a second call from handling each event twice.
    listeners_.clear();
    followArchiveMenu();
    listeners_ += archiveMenu_->on(ArchiveMenueEvent::OPEN, [this] { followArchiveMenu(); });
    listeners_ += archiveMenu_->on(ArchiveMenueEvent::CLOSED, [this] {
        followArchiveMenu();
        stage()->dispatch(StageEvent(StageEvent::RESIZE));
    });
    listeners_ += archiveMenu_->on(Pick::ITEM_CLICKED, [this](const Pick& pick) {
        const QDate day = DateText::parse(pick.data.date).date();
        // A pick of the day that the page already shows asks for nothing.
        if (day != data().value(PageKeys::REQUESTED_DATE)) {
            requestDay(day, NavigationTransitionTypes::REPLACE);
        }
    });
    listeners_ += mainScroller()->on(ScrollEvent::SCROLL_MOVE, [this] { setScrolling(true); });
    listeners_ += mainScroller()->on(ScrollEvent::SCROLL_END, [this] { setScrolling(false); });
}

/// While the drawer is open, nothing but its row moves.
void LandingPageView::followArchiveMenu()
{
    if (archiveMenu_->currentState() == ArchiveScroller::State::Open) {
        stage()->pointer().setInputMode(InputMode::Plain);
        swipes_.cancel();
        mainScroller()->pauseScrolling();
    } else {
        // Unlike the update in `layOut`, the one below does not keep a pause, so the content
        // scrolls again once the drawer is no longer open.
        stage()->pointer().setInputMode(InputMode::Gestures);
        swipes_ = on(SwipeEvent::SWIPE, [this](const SwipeEvent& swipe) { onSwipe(swipe.offsetX); });
        mainScroller()->update();
    }
}

void LandingPageView::onSwipe(int offset)
{
    using enum NavigationTransitionTypes;
    const bool isBackwards = offset > 0;
    // The clamp handles an index beyond the archive. With 5 days and index 9, `shown` is 5:
    // backwards asks for day 4, the last, and forwards gives 6, which is refused. From index 0,
    // backwards gives -1, also refused; the signed type makes that test work.
    const qsizetype shown = std::min<qsizetype>(data().value(PageKeys::CURRENT_INDEX), archive_.size());
    const qsizetype wanted = isBackwards ? shown - 1 : shown + 1;
    if (wanted >= 0 && wanted < archive_.size() && !TransitionStatus::api().isTransitioning()) {
        requestDay(DateText::parse(archive_.at(wanted).date).date(), isBackwards ? REPLACE_POP : REPLACE);
    }
}

void LandingPageView::requestDay(QDate day, NavigationTransitionTypes transition)
{
    dispatch(NavigationEvent::requestPage(
        {.state = ApplicationStates::LANDING, .transition = transition, .data = PageData::of(day)}));
}

void LandingPageView::setScrolling(bool isScrolling)
{
    // Acts only on a change, so the stream of move events costs one swap. The copy is drawn before
    // it is swapped in, to show the content as it is now. The frame rate belongs to the whole
    // clock, so it must be set back even when the page has no stage.
    if (isScrolling != content_->showsCopy()) {
        if (isScrolling) {
            content_->drawContentCopy();
        }
        content_->swapContent();
        if (stage()) {
            stage()->setQuality(isScrolling ? Quality::Medium : Quality::High);
        }
        Clock::setFrameRate(isScrolling ? kScrollFrameRate : Clock::kDefaultFrameRate);
    }
}

} // namespace korvessa
