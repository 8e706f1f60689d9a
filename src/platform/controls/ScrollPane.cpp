/*
 * Scrolls a holder sprite along one axis by drag, wheel and glide. A move past the threshold turns
 * a press into a drag, and the release hands the measured speed to a glide, which runs frame by
 * frame and also springs the content back from beyond its ends. offset_ and velocity_ carry the
 * motion between these stages, and place() applies each new position. isScrolling_ spans the whole
 * scroll, from beginScroll() to stop(), which pairs the begin and end events.
 */
#include "platform/controls/ScrollPane.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace korvessa {
namespace {

using Seconds = std::chrono::duration<double>;

// Lengths and speeds are for a screen of 160 dpi.
constexpr double kReferenceDpi = 160;
constexpr double kDragThreshold = 8;
constexpr double kRestingSpeed = 25;
constexpr double kFastestGlide = 5000;
/// A press on content that glides faster than this only stops it.
constexpr double kCatchSpeed = 150;
constexpr double kBarThickness = 4;
constexpr double kBarInset = 3;
constexpr double kShortestBar = 32;

/// The share of a drag that moves content which is already beyond its end.
constexpr double kPullResistance = 0.4;
constexpr Duration kVelocityWindow = 100ms;

// Times, in seconds, in which each falls to 1/e.
constexpr double kGlideDecay = 0.3;
constexpr double kOvershootDecay = 0.03;
constexpr double kSpringBackDecay = 0.07;

constexpr QColor kBarColour = rgb(0x4D4E53, 0.55);

} // namespace

ScrollPane::ScrollPane()
{
    scrollBar_->setTouchEnabled(false);
    scrollBar_->setCacheAsBitmap(true);
    resize(size_);
    // Capturing hears every press first; one between the content's parts lands on the pane itself.
    listen(*this, PointerEvent::PRESS, [this](PointerEvent& event) { onPress(event); }, Phase::Capture);
    listen(*this, PointerEvent::PRESS, [this](PointerEvent& event) {
        if (event.target() == this) {
            onPress(event);
        }
    });
    listen(*this, PointerEvent::WHEEL, [this](PointerEvent& event) { onWheel(event); });
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { stop(); });
}

void ScrollPane::setWidth(double width)
{
    resize({width, size_.height()});
}

void ScrollPane::setHeight(double height)
{
    resize({size_.width(), height});
}

void ScrollPane::resize(QSizeF size)
{
    size_ = size.expandedTo({0, 0});
    clearGraphics();
    // Gives the pane an area that can be pressed where the content draws nothing.
    fillRect({{}, size_}, Qt::transparent);
    setClip(QRectF({}, size_));
    update();
}

void ScrollPane::setDirection(ScrollDirection direction)
{
    if (std::exchange(direction_, direction) == direction) {
        return;
    }
    if (direction != ScrollDirection::None) {
        isHorizontal_ = direction == ScrollDirection::Horizontal;
    }
    stop();
}

void ScrollPane::setContent(DisplayObjectPtr content)
{
    stop();
    holder_->removeChildren();
    content_ = std::move(content);
    if (content_) {
        holder_->addChild(content_);
    }
    place(0);
}

void ScrollPane::scrollTo(double offset)
{
    stop();
    place(std::clamp(offset, 0.0, range()));
}

void ScrollPane::update()
{
    // During a scroll an overshoot is left for the glide to bring back; at rest it is taken off at
    // once, so offset 340 with a range of 300 becomes 300.
    place(isScrolling_ ? offset_ : offset_ - overshoot());
}

double ScrollPane::contentLength() const
{
    return along(holder_->bounds().bottomRight());
}

double ScrollPane::range() const
{
    // Rounded down, so that content longer than the view by a fraction of a pixel does not scroll.
    return std::max(std::floor(contentLength() - viewLength()), 0.0);
}

double ScrollPane::overshoot() const
{
    return offset_ - std::clamp(offset_, 0.0, range());
}

double ScrollPane::density() const
{
    return stage() ? stage()->device().dpi / kReferenceDpi : 1;
}

void ScrollPane::onPress(PointerEvent& event)
{
    whilePressed_.clear();
    if (!canScroll() || !stage()) {
        return;
    }
    PointerRouter& pointer = stage()->pointer();
    pressPoint_ = event.position;
    samples_ = {{Clock::elapsed(), along(event.position)}};
    whilePressed_ += pointer.on(PointerEvent::MOVE, [this](PointerEvent& move) { onMove(move.position); });
    whilePressed_ += pointer.on(PointerEvent::RELEASE, [this] { onRelease(); });
    whilePressed_ += on(PointerEvent::CANCEL, [this] { onRelease(); });

    // The scroll is not ended here: isScrolling_ stays set, and onRelease() glides again, if only
    // to spring back and raise SCROLL_END. A fast glide is caught without pressing the content
    // beneath.
    gliding_.cancel();
    if (std::abs(std::exchange(velocity_, 0)) > kCatchSpeed * density()) {
        event.stopPropagation();
        pointer.takeOver(this);
    }
}

void ScrollPane::onMove(QPointF position)
{
    if (!isDragging_) {
        const QPointF travel = position - pressPoint_;
        const double distance = std::abs(along(travel));
        // Travel along the axis must pass the threshold and be no less than the travel across it:
        // in a vertical pane at 160 dpi, (6, 10) starts a drag and (12, 10) does not.
        if (distance <= kDragThreshold * density() || distance < travel.manhattanLength() - distance) {
            return;
        }
        isDragging_ = true;
        stage()->pointer().takeOver(this);
        beginScroll();
    }

    // Moves before the drag leave no sample, so the first step covers the whole travel since the
    // press and the content catches up with the pointer.
    const double step = samples_.back().position - along(position);
    samples_.push_back({Clock::elapsed(), along(position)});
    while (Clock::elapsed() - samples_.front().time > kVelocityWindow) {
        samples_.pop_front();
    }
    // A step counts in full up to the end and at 0.4 beyond it: from offset 10, a step of -30 aims
    // at -20, is clamped to 0 and lands at -8. The bounds widen to an offset already outside, so
    // pulling back in meets no resistance.
    const double inRange = std::clamp(offset_ + step, std::min(offset_, 0.0), std::max(offset_, range()));
    moveContent(std::lerp(inRange, offset_ + step, kPullResistance));
}

void ScrollPane::onRelease()
{
    whilePressed_.clear();
    velocity_ = std::exchange(isDragging_, false) ? releaseVelocity() : 0;
    if (isScrolling_) {
        glide();
    }
}

double ScrollPane::releaseVelocity() const
{
    const Duration span = samples_.back().time - samples_.front().time;
    // A pointer that rested before the release gives no speed, nor does a single sample, whose
    // span of zero cannot be divided by.
    if (span <= 0ms || Clock::elapsed() - samples_.back().time > kVelocityWindow) {
        return 0;
    }
    const double limit = kFastestGlide * density();
    // The offset grows as the pointer's position falls, hence first minus last: from 300 to 240 in
    // 50 ms is 1200 pixels a second.
    return std::clamp((samples_.front().position - samples_.back().position) / Seconds(span).count(), -limit,
                      limit);
}

void ScrollPane::onWheel(PointerEvent& event)
{
    if (!canScroll() || isDragging_) {
        return;
    }
    event.stopPropagation();
    // A glide covers its velocity times the decay time; the wheel aims it, and never past an end.
    const double destination = std::clamp(offset_ + velocity_ * kGlideDecay - event.wheelDelta, 0.0, range());
    if (destination != offset_) {
        velocity_ = (destination - offset_) / kGlideDecay;
        // A glide ends at the resting speed, which would leave it short. With a delta of -60 from
        // rest at density 1, 200 + 25 = 225 falls to 25 after (225 - 25) * 0.3 = 60 pixels.
        velocity_ += std::copysign(kRestingSpeed * density(), velocity_);
        beginScroll();
        glide();
    }
}

void ScrollPane::beginScroll()
{
    if (!std::exchange(isScrolling_, true)) {
        dispatch(ScrollEvent(ScrollEvent::SCROLL_BEGIN));
    }
}

void ScrollPane::glide()
{
    if (!gliding_.isActive()) {
        gliding_ = Clock::eachFrame([this, previous = Clock::elapsed()]() mutable {
            const Duration now = Clock::elapsed();
            glideFor(Seconds(now - std::exchange(previous, now)).count());
        });
    }
}

void ScrollPane::glideFor(double seconds)
{
    const double beyond = overshoot();
    const bool hasSpeed = std::abs(velocity_) > kRestingSpeed * density();
    if (!hasSpeed && std::abs(beyond) < 1) {
        stop();
        return;
    }
    const double decay = beyond == 0 ? kGlideDecay : kOvershootDecay;
    // The decay follows the elapsed time, so uneven frames do not change a glide's course: 1000
    // pixels a second over 0.1 s within the range travels 300 * (1 - 0.717) = 85 pixels.
    const double kept = std::exp(-seconds / decay);
    const double travel = velocity_ * decay * (1 - kept);
    const double springBack = beyond * (1 - std::exp(-seconds / kSpringBackDecay));
    velocity_ *= kept;
    moveContent(offset_ + travel - springBack);
}

void ScrollPane::moveContent(double offset)
{
    const QPointF before = holder_->position();
    place(offset);
    // Offsets 10.2 and 10.4 both round to 10, so no event is raised between them, though offset_
    // keeps the fraction.
    if (holder_->position() != before) {
        dispatch(ScrollEvent(ScrollEvent::SCROLL_MOVE, holder_->position() - before));
    }
}

void ScrollPane::stop()
{
    whilePressed_.clear();
    gliding_.cancel();
    isDragging_ = false;
    velocity_ = 0;
    // The flag falls before update(), which then clamps the offset and hides the bar; the event
    // goes last, when the content is in place.
    if (std::exchange(isScrolling_, false)) {
        update();
        dispatch(ScrollEvent(ScrollEvent::SCROLL_END));
    }
}

void ScrollPane::place(double offset)
{
    offset_ = offset;
    const double shift = -std::round(offset_);
    holder_->moveTo(isHorizontal_ ? QPointF(shift, 0) : QPointF(0, shift));
    viewChanged();
    placeScrollBar();
}

void ScrollPane::placeScrollBar()
{
    scrollBar_->setVisible(isScrolling_ && showsScrollBar_ && range() > 0);
    if (!scrollBar_->isVisible()) {
        return;
    }
    const double thickness = kBarThickness * density();
    const double inset = kBarInset * density();
    const double track = viewLength() - 2 * inset;
    // With a view of 200 and content of 800 at density 1, the bar is 194 / 4 = 48.5 long, and
    // offset 300 of 600 puts it at 3 + 145.5 / 2 = 75.75.
    const double length = std::max(track * viewLength() / contentLength(), kShortestBar * density());
    const double start = inset + (track - length) * std::clamp(offset_ / range(), 0.0, 1.0);
    const QRectF bar = isHorizontal_ ? QRectF(start, size_.height() - inset - thickness, length, thickness)
                                     : QRectF(size_.width() - inset - thickness, start, thickness, length);
    if (scrollBar_->bounds().size() != bar.size()) {
        scrollBar_->clearGraphics();
        scrollBar_->fillRoundedRect({{}, bar.size()}, thickness / 2, kBarColour);
    }
    scrollBar_->moveTo(bar.topLeft());
}

} // namespace korvessa
