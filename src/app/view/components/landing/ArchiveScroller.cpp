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

ArchiveScroller::ArchiveScroller(int width)
    : AbstractHorizontalScroller(width, kHeight, kColumnWidth),
      archiveText_(VLTTextField::create()),
      topBorder_(add<Artwork>("ArchiveScrollerTopGradient"))
{
    addChildAt(background_, 0);
    topBorder_->setY(-topBorder_->height() / 2);
    topBorder_->setTouchEnabled(false);

    archiveButton_->fillRect({{}, kTabSize * ScreenUtils::dpiScale()}, Palette::kDarkRed);
    archiveButton_->setY(-archiveButton_->height());
    archiveText_->moveTo(kLabelInset * ScreenUtils::dpiScale());
    archiveButton_->addChild(archiveText_);
    listen(*archiveButton_, PointerEvent::PRESS, keepToItself);
    listen(*archiveButton_, PointerEvent::RELEASE, [this](PointerEvent& event) {
        keepToItself(event);
        archiveButtonMouseUp();
    });

    ArchiveScroller::resizeTo(width);
}

void ArchiveScroller::activateList(int index)
{
    // The drawer is made before the style sheet has loaded.
    VLTTextField::setText(*archiveText_, densityStyle("archiveButtonLabel").text("PREVIOUS FEATURES"));
    AbstractHorizontalScroller::activateList(index);
    isOpen_ = false;
    comeToRest();
}

void ArchiveScroller::resizeTo(int width, double /*height*/)
{
    AbstractHorizontalScroller::resizeTo(width);
    topBorder_->setWidth(width);
    if (const QSize size(width, kHeight); background_->image().size() != size) {
        const Shape gradient(size, verticalGradient(kTopColour, kBottomColour));
        background_->setImage(drawToBitmap(gradient, size, kBottomColour));
    }
    comeToRest();
}

void ArchiveScroller::archiveButtonMouseUp()
{
    archiveButton_->setTouchEnabled(false);
    isOpen_ = !isOpen_;
    if (isOpen_) {
        if (list().selectedIndex() >= 0) {
            list().scrollToIndex(list().selectedIndex());
        }
        listSnapshot_->setImage(drawToBitmap(list(), list().bounds().size()));
    }
    sliding_ = tween(*this, kSlide,
                     {.y = restingY(),
                      .delay = isOpen_ ? kOpeningDelay : 0ms,
                      .ease = QEasingCurve::InOutQuint,
                      .onComplete = [this] { toggleState(); }});
}

void ArchiveScroller::toggleState()
{
    comeToRest();
    dispatch(ArchiveMenueEvent(isOpen_ ? ArchiveMenueEvent::OPEN : ArchiveMenueEvent::CLOSED));
}

void ArchiveScroller::comeToRest()
{
    sliding_.cancel();
    setY(restingY());
    archiveButton_->setTouchEnabled(true);
    listSnapshot_->setImage({});
    if (isOpen_) {
        showList();
    } else {
        hideList();
    }
}

double ArchiveScroller::restingY() const
{
    return ScreenUtils::applicationHeight() - (isOpen_ ? kHeight : 0);
}

} // namespace korvessa
