#include "app/util/NativeText.h"

#include "app/util/Palette.h"
#include "platform/controls/CoverWatch.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace korvessa {

NativeText::NativeText(int numberOfLines)
    : numberOfLines_(numberOfLines),
      input_(NativeTextInput::create(numberOfLines > 1)),
      format_{.color = Palette::kText}
{
    applyFormat();
    listen(*input_, TextInputEvent::CHANGE,
           [this](const TextInputEvent& event) { dispatch(TextInputEvent(event)); });
    listen(*this, DisplayEvent::ADDED_TO_STAGE, [this] { layOut(); });
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { dispose(); });
}

QString NativeText::text() const
{
    return input_ ? input_->text() : lastText_;
}

void NativeText::setText(const QString& text)
{
    if (input_) {
        input_->setText(text);
    }
}

void NativeText::setWidth(double width)
{
    width_ = std::max(static_cast<int>(width), 0);
    contentChanged();
    layOut();
}

void NativeText::setFontFamily(const QString& family)
{
    format_.font = family;
    applyFormat();
}

void NativeText::setFontSize(int size)
{
    format_.size = size;
    applyFormat();
}

void NativeText::setAutoCorrect(bool autoCorrect)
{
    if (input_) {
        input_->setAutoCorrect(autoCorrect);
    }
}

void NativeText::assignFocus()
{
    if (input_) {
        input_->assignFocus();
    }
}

void NativeText::selectRange(int anchor, int active)
{
    if (input_) {
        input_->selectRange(anchor, active);
    }
}

void NativeText::freeze()
{
    if (input_ && !snapshot_) {
        snapshot_ = add<Bitmap>(input_->capture());
        layOut();
    }
}

void NativeText::unfreeze()
{
    if (snapshot_) {
        std::exchange(snapshot_, nullptr)->removeFromParent();
        layOut();
    }
}

Subscription NativeText::freezeWhileCovered(const Sprite& page)
{
    return watchCover(page, [this](bool isCovered) { isCovered ? freeze() : unfreeze(); });
}

QRect NativeText::viewPort() const
{
    return {qRound(x()), qRound(y()), width_, qRound((2 * fontHeight() - format_.size) * numberOfLines_)};
}

QRectF NativeText::contentBounds() const
{
    return Sprite::contentBounds().united(QRectF(0, 0, width_, height_));
}

double NativeText::fontHeight() const
{
    return TextField("QQQ", format_).textHeight();
}

void NativeText::applyFormat()
{
    if (input_) {
        input_->setFormat(format_);
    }
    layOut();
}

void NativeText::layOut()
{
    if (!stage() || !input_) {
        return;
    }
    constexpr int kPadding = 4;
    height_ = static_cast<int>(fontHeight() * numberOfLines_ + kPadding);
    input_->setViewPort(isVisible() && !snapshot_ ? viewPort() : QRect());
    contentChanged();
}

void NativeText::dispose()
{
    lastText_ = text();
    input_.reset();
}

} // namespace korvessa
