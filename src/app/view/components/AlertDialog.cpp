/*
 * Builds an alert box from its content, pops it in, and runs the chosen button's action once the
 * box is gone. The content has to be set before `initDialogBox`, which draws the box as a bitmap;
 * such a bitmap stands in for the live box during both pops. A click goes through `choose`,
 * `close`, `popOut` and `leave`, and an auto-close joins that path at `close`. `chosenAction_`
 * carries the choice along it, and `isClosing_` lets only the first `close` through.
 */
#include "app/view/components/AlertDialog.h"

#include "app/fonts/VLTTextField.h"
#include "app/image/BlitGraphic.h"
#include "app/preloader/Pop.h"
#include "app/util/Layout.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/AlertButton.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"

namespace korvessa {
namespace {

// In the box's own units.
constexpr double kBoxWidth = 300;
constexpr double kTextMargin = 12;
constexpr double kTextWidth = kBoxWidth - 2 * kTextMargin;
constexpr double kButtonRowY = 108;
constexpr double kButtonGap = 25;

constexpr double kShadowRoom = 15;
constexpr Duration kReadingTime = 2000ms;
constexpr Duration kRemovalDelay = 100ms;

/// The title and message fields stand where the box's art has them; the title band ends at the red rule.
constexpr double kTitleY = 8;
constexpr double kTitleHeight = 30;
/// The message is shrunk no further than this to keep it above the buttons.
constexpr double kSmallestMessageScale = 0.5;
constexpr double kShrinkStep = 0.05;

} // namespace

AlertDialog::AlertDialog()
    : snapshot_(std::make_shared<Bitmap>()),
      title_(VLTTextField::create({},
                                  {.autoSize = AutoSize::None, .width = kTextWidth, .height = kTitleHeight})),
      message_(VLTTextField::create({}, TextFieldOptions::wrapped(kTextWidth)))
{
    title_->moveTo(kTextMargin, kTitleY);
    box_->add<Artwork>("AlertDialogBox");
    box_->addChild(title_);
    box_->addChild(message_);
    buttons_ = box_->add<Sprite>();
    box_->setScale(ScreenUtils::dpiScale());
    box_->setShadow(DropShadow{.blur = kShadowRoom, .strength = 0.35, .quality = DropShadow::Quality::High});
}

void AlertDialog::fill(const AlertContent& content)
{
    setName(content.name);
    setTitle(content.title);
    setMessage(content.message);
    if (!content.btn1Label.isEmpty()) {
        addButton(content.btn1Label, content.btn1Callback);
    }
    // The second button depends on its callback, not on its label; the first depends on its label
    // alone.
    if (content.btn2Callback) {
        addButton(content.btn2Label, content.btn2Callback);
    }
    setSuccessMessage(content.successMessage);
    setAutoClose(content.autoClose);
    setAutoCloseFunction(content.autoCloseFunction);
}

void AlertDialog::setTitle(const QString& title)
{
    titleText_ = title;
    VLTTextField::setText(*title_, TextStyle{"alertTitle"}.text(title));
}

void AlertDialog::setMessage(const QString& message)
{
    // The message grows about the middle of the band between the title and the buttons. One that would then
    // run past the buttons is set smaller, as a whole, until it no longer does.
    messageText_ = message;
    const double titleBottom = title_->bottom();
    VLTTextField::setText(*message_, TextStyle{"alertMessage"}.text(message));
    for (double scale = 1; scale >= kSmallestMessageScale; scale -= kShrinkStep) {
        message_->setScale(scale);
        // The wrap width grows as the scale falls, so the text keeps its 276 units on the box: at
        // 0.8 it wraps at 345.
        message_->setWidth(kTextWidth / scale);
        // With the title's bottom at 38, the band is 70 high. A message 50 high starts at 48 and
        // ends at 98; one 90 high starts at 28 and ends at 118, past the row at 108, so the next
        // smaller scale is tried.
        message_->moveTo(kTextMargin, titleBottom + (kButtonRowY - titleBottom - message_->height()) / 2);
        if (message_->bottom() <= kButtonRowY) {
            break;
        }
    }
}

void AlertDialog::addButton(const QString& label, Action action)
{
    // The first button starts at 0 and the next one 25 past the row's width: at 135 after a button
    // of 110.
    const double nextX = buttons_->numChildren() > 0 ? buttons_->width() + kButtonGap : 0;
    AlertButton* button = buttons_->add<AlertButton>(label).get();
    button->setX(nextX);
    buttons_->moveTo((kBoxWidth - buttons_->width()) / 2, kButtonRowY);

    // Actions are filed by label, and `choose` finds them by the button's text, so of two equal
    // labels the later action counts for both.
    actions_[label] = std::move(action);
    listen(*button, PointerEvent::PRESS, [button] { button->setFrame(AlertButton::Frame::Pressed); });
    listen(*button, PointerEvent::CLICK, [this, button] { choose(*button); });
}

void AlertDialog::initDialogBox()
{
    drawSnapshot();
    showOnly(snapshot_);
    Pop::shrink(*snapshot_);
    onStageResize();
    own(Pop::in(*snapshot_, 0ms, [this] {
        showOnly(box_);
        // The reading time of an auto-closing dialog thus starts at the end of the pop in.
        if (autoClose_) {
            close();
        }
    }));
}

void AlertDialog::update()
{
    if (autoClose_) {
        close();
    }
}

void AlertDialog::onStageResize()
{
    const QRectF screen({}, ScreenUtils::applicationSize());
    clearGraphics();
    fillRect(screen, Qt::transparent);
    centre(*box_, screen);
    centre(*snapshot_, screen);
}

void AlertDialog::choose(AlertButton& button)
{
    button.setFrame(AlertButton::Frame::Up);
    const auto filed = actions_.find(button.label().plainText());
    // Taken out here because `close` empties `actions_`.
    chosenAction_ = filed != actions_.end() ? filed->second : nullptr;
    close();
}

void AlertDialog::close()
{
    if (std::exchange(isClosing_, true)) {
        return;
    }
    buttons_->setTouchEnabled(false);
    actions_.clear();
    // The success text appears only after a button that has an action. Without one, the dialog
    // pops out at once, unless it is set to close by itself.
    const bool reportsSuccess = chosenAction_ && !successMessage_.isEmpty();
    if (reportsSuccess) {
        setMessage(successMessage_);
    }
    if (reportsSuccess || autoClose_) {
        own(Clock::after(kReadingTime, [this] { popOut(); }));
    } else {
        popOut();
    }
}

void AlertDialog::popOut()
{
    isPoppingOut_ = true;
    // Drawn anew, since the message may have changed after the pop in.
    drawSnapshot();
    showOnly(snapshot_);
    onStageResize();
    own(Pop::out(*snapshot_, 0ms, [this] { own(Clock::after(kRemovalDelay, [this] { leave(); })); }));
}

void AlertDialog::leave()
{
    // Held in a local, so that the call does not depend on the dialog's members after it has left
    // its parent. With no chosen action, the auto-close function runs instead, even after a click.
    const Action action = chosenAction_ ? chosenAction_ : autoCloseFunction_;
    removeFromParent();
    if (action) {
        action();
    }
}

void AlertDialog::drawSnapshot()
{
    snapshot_->setImage(BlitGraphic::draw(*box_, kShadowRoom));
}

void AlertDialog::showOnly(const DisplayObjectPtr& shown)
{
    removeChildren();
    addChild(shown);
}

} // namespace korvessa
