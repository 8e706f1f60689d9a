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
constexpr double kTitleBottom = 40;
constexpr double kButtonRowY = 108;
constexpr double kButtonGap = 25;

constexpr double kShadowRoom = 15;
constexpr Duration kReadingTime = 2000ms;
constexpr Duration kRemovalDelay = 100ms;

/// Sets `text` in the largest size, up to the format's, in which `fits` holds.
void setFitted(TextField& field, const QString& text, TextFormat format, const std::function<bool()>& fits)
{
    constexpr double kSmallestSize = 9;
    field.setText(text.simplified());
    field.setFormat(format);
    while (!fits() && format.size > kSmallestSize) {
        --format.size;
        field.setFormat(format);
    }
}

} // namespace

AlertDialog::AlertDialog()
    : snapshot_(std::make_shared<Bitmap>()),
      title_(VLTTextField::create()),
      message_(VLTTextField::create({}, TextFieldOptions::wrapped(kTextWidth)))
{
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
    if (content.btn2Callback) {
        addButton(content.btn2Label, content.btn2Callback);
    }
    successMessage_ = content.successMessage;
    autoClose_ = content.autoClose;
    autoCloseFunction_ = content.autoCloseFunction;
}

void AlertDialog::setTitle(const QString& title)
{
    setFitted(*title_, title, {.font = "Aachen", .size = 16, .color = Qt::white},
              [this] { return title_->width() <= kTextWidth; });
    title_->moveTo((kBoxWidth - title_->width()) / 2, (kTitleBottom - title_->height()) / 2 - 1);
}

void AlertDialog::setMessage(const QString& message)
{
    constexpr double kRoom = kButtonRowY - kTitleBottom;
    setFitted(*message_, message, {.size = 15, .color = Palette::kText, .align = TextAlign::Center},
              [this] { return message_->height() <= kRoom; });
    message_->moveTo(kTextMargin, kTitleBottom + (kRoom - message_->height()) / 2);
}

void AlertDialog::addButton(const QString& label, Action action)
{
    const double nextX = buttons_->numChildren() > 0 ? buttons_->width() + kButtonGap : 0;
    AlertButton* button = buttons_->add<AlertButton>(label).get();
    button->setX(nextX);
    buttons_->moveTo((kBoxWidth - buttons_->width()) / 2, kButtonRowY);

    listen(*button, PointerEvent::PRESS, [button] { button->setFrame(AlertButton::Frame::Pressed); });
    listen(*button, PointerEvent::CLICK,
           [this, button, action = std::move(action)] { choose(*button, action); });
}

void AlertDialog::initDialogBox()
{
    drawSnapshot();
    showOnly(snapshot_);
    Pop::shrink(*snapshot_);
    onStageResize();
    own(Pop::in(*snapshot_, 0ms, [this] {
        showOnly(box_);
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

void AlertDialog::choose(AlertButton& button, const Action& action)
{
    button.setFrame(AlertButton::Frame::Up);
    chosenAction_ = action;
    close();
}

void AlertDialog::close()
{
    if (std::exchange(isClosing_, true)) {
        return;
    }
    buttons_->setTouchEnabled(false);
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
    drawSnapshot();
    showOnly(snapshot_);
    onStageResize();
    own(Pop::out(*snapshot_, 0ms, [this] { own(Clock::after(kRemovalDelay, [this] { leave(); })); }));
}

void AlertDialog::leave()
{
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
