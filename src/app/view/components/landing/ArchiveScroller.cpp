/*
 * Makes the row of days a drawer at the bottom of the screen, pulled up and down by a tab on its
 * top edge. A release on the tab sets the new state at once and starts a slide; `toggleState`
 * completes the change when the slide ends and raises the event. On the way up a still picture
 * stands in for the live row. `activate` and `resizeTo` may cut a slide short, and then restore by
 * themselves what its end would have restored.
 */
#include "app/view/components/landing/ArchiveScroller.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"
#include "platform/display/Colour.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Drawing.h"
#include "platform/motion/Tween.h"

namespace korvessa {
namespace {

// In dp.
constexpr QSizeF kTabSize(215, 36);
constexpr QPointF kLabelInset(13, 6);

constexpr QColor kTopColour = rgb(0x99172A);
constexpr QColor kBottomColour = rgb(0x470B13);
constexpr Duration kSlide = 300ms;
constexpr Duration kOpeningDelay = 200ms;

void keepToItself(Event& event)
{
    event.stopImmediatePropagation();
    event.preventDefault();
}

} // namespace

QString nameOf(ArchiveScroller::State state)
{
    return state == ArchiveScroller::State::Open ? "open" : "closed";
}

ArchiveScroller::ArchiveScroller(std::optional<Collection<DayDateVO>> data, int width, int height,
                                 int columnWidth, int index)
    : AbstractHorizontalScroller(std::move(data), width, height, columnWidth, true),
      archiveText_(VLTTextField::create()),
      topBorder_(std::make_shared<Artwork>("ArchiveScrollerTopGradient"))
{
    // An index of -1 stands for no day, here and in `activate`, and leaves the selection alone.
    if (index > -1) {
        list().setSelectedIndex(index);
    }

    archiveButton_->fillRect({{}, kTabSize * ScreenUtils::dpiScale()}, Palette::kDarkRed);
    // The tab lies wholly above the drawer's own top, which keeps it on the screen while the
    // drawer is down.
    archiveButton_->setY(-archiveButton_->height());
    archiveText_->moveTo(kLabelInset * ScreenUtils::dpiScale());
    archiveButton_->addChild(archiveText_);
    setLabel();
    // The press is kept from the ancestors as well, so that they do not act on a touch meant for
    // the tab.
    listen(*archiveButton_, PointerEvent::PRESS, keepToItself);
    listen(*archiveButton_, PointerEvent::RELEASE,
           [this](PointerEvent& event) { archiveButtonMouseUp(&event); });

    drawBackground(width, height);

    topBorder_->setWidth(width);
    topBorder_->setY(-topBorder_->height() / 2);
    // Half of the border lies over the foot of the tab, so touches have to pass through it.
    topBorder_->setTouchEnabled(false);
    addChild(topBorder_);

    setY(restingY());
}

void ArchiveScroller::activateListData(const Collection<DayDateVO>& data, int width, int height,
                                       int columnWidth, int index)
{
    setLabel();
    AbstractHorizontalScroller::activateListData(data, width, height, columnWidth, index);
    // Selecting and scrolling come after the base has filled the list, as the index refers to the
    // days in it.
    activate(index);
}

void ArchiveScroller::activateList(int width, int height, int columnWidth, int index)
{
    setLabel();
    AbstractHorizontalScroller::activateList(width, height, columnWidth, index);
    activate(index);
}

void ArchiveScroller::activate(int index)
{
    if (index > -1) {
        list().setSelectedIndex(index);
        list().scrollToIndex(index);
    }
    // A slide that the last page left running ends here, without its event.
    sliding_.cancel();
    // The tab was switched off when the slide began, and a cancelled slide never gets to
    // `toggleState` to switch it on.
    archiveButton_->setTouchEnabled(true);
    currentState_ = State::Closed;
    setY(restingY());
    // Closing takes the live row off, so each activation puts it back, even though the drawer
    // starts out closed.
    showList();
}

void ArchiveScroller::resizeTo(int width, double /*height*/)
{
    // `currentState_` already holds the state the slide was heading for, so the drawer jumps
    // straight to its end place.
    sliding_.cancel();
    archiveButton_->setTouchEnabled(true);
    drawBackground(width, kHeight);
    setY(restingY());
    topBorder_->setWidth(width);
    AbstractHorizontalScroller::resizeTo(width);
    // Cut short on its way up, the drawer would otherwise stay open over a still picture of its row.
    if (currentState_ == State::Open && bmList_->parent()) {
        showList();
        bmList_->setImage({});
        bmList_->removeFromParent();
    }
}

void ArchiveScroller::archiveButtonMouseUp(PointerEvent* event)
{
    // Without an event the drawer toggles just the same; there is then no touch to keep from
    // others.
    if (event) {
        keepToItself(*event);
    }
    // Off until the slide is over, so a second tap cannot turn the drawer round on its way.
    archiveButton_->setTouchEnabled(false);
    if (currentState_ == State::Closed) {
        currentState_ = State::Open;
        // Scrolled before the picture is taken, so that the picture shows the selected day where
        // the live row will have it.
        if (list().selectedIndex() > -1) {
            list().scrollToIndex(list().selectedIndex());
        }
        bmList_->setImage(drawToBitmap(list(), list().bounds().size()));
        bmList_->moveTo(list().position());
        addChild(bmList_);
        // Closing removes the gradient; opening puts it back beneath all the other children.
        addChildAt(backgroundBmp_, 0);
    } else {
        currentState_ = State::Closed;
    }
    // `restingY` depends on the state, which must therefore have changed by now. Opening ends 500
    // ms after the release, 200 of waiting and 300 of sliding; closing ends after 300.
    sliding_ = tween(*this, kSlide,
                     {.y = restingY(),
                      .delay = currentState_ == State::Open ? kOpeningDelay : 0ms,
                      .ease = QEasingCurve::InOutQuint,
                      .onComplete = [this] { toggleState(); }});
}

void ArchiveScroller::toggleState()
{
    archiveButton_->setTouchEnabled(true);
    if (currentState_ == State::Closed) {
        // On the way down the live row itself moves, and it goes only once it is out of sight.
        hideList();
        backgroundBmp_->removeFromParent();
        dispatch(ArchiveMenueEvent(ArchiveMenueEvent::CLOSED));
    } else {
        dispatch(ArchiveMenueEvent(ArchiveMenueEvent::OPEN));
        // The live row is on before the still picture goes, so there is no moment without a row.
        showList();
        bmList_->setImage({});
        bmList_->removeFromParent();
    }
}

void ArchiveScroller::setLabel()
{
    // The drawer is made before the style sheet has loaded, and labelled again on every activation.
    VLTTextField::setText(*archiveText_, densityStyle("archiveButtonLabel").text("PREVIOUS FEATURES"));
}

void ArchiveScroller::drawBackground(int width, int height)
{
    // Drawing the gradient is skipped when the bitmap already has the size asked for.
    if (const QSize size(width, height); backgroundBmp_->image().size() != size) {
        const Shape gradient(size, verticalGradient(kTopColour, kBottomColour));
        backgroundBmp_->setImage(drawToBitmap(gradient, size, kBottomColour));
    }
}

double ArchiveScroller::restingY() const
{
    // Closed, the drawer has its top at the screen's bottom edge, and only what rises above that
    // top remains visible.
    return ScreenUtils::applicationHeight() - (currentState_ == State::Open ? kHeight : 0);
}

} // namespace korvessa
