/*
 * Keeps a native editor in step with a display object that draws the border around it. Setters
 * either hand a value to the editor or store it and lay out again, which measures the font, places
 * the view port, redraws the border and updates the editor's visibility. Freezing adds a captured
 * picture, and the editor stays hidden as long as the list of pictures is not empty. Leaving the
 * stage saves the text and destroys the editor; from then on settings are ignored and getters fall
 * back to stored or default values.
 */
#include "app/util/NativeText.h"

#include "app/util/Palette.h"
#include "platform/controls/CoverWatch.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/text/TextField.h"

#include <QPainter>

namespace korvessa {
namespace {

/// The line height is measured on this text.
constexpr auto kSampleText = "QQQ";
/// Room below the lines, beside the border's.
constexpr int kPadding = 4;
/// The view port is this many border thicknesses narrower than the field.
constexpr double kBorderWidths = 2.5;

} // namespace

NativeText::NativeText(int numberOfLines) : numberOfLines_(numberOfLines)
{
    auto input = NativeTextInput::create(numberOfLines > 1);
    input->setFormat({.color = Palette::kText});
    // Going through setSt gives the first editor its relays. The layout at its end returns early,
    // as this object is not on the stage yet.
    setSt(std::move(input));
    listen(*this, DisplayEvent::ADDED_TO_STAGE, [this] { layOut(); });
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { dispose(); });
}

void NativeText::setSt(std::unique_ptr<NativeTextInput> input)
{
    // The subscriptions to the old editor go before the editor itself is replaced.
    relays_.clear();
    input_ = std::move(input);
    if (input_) {
        relay(TextInputEvent::CHANGE);
        relay(FocusEvent::FOCUS_IN);
        relay(FocusEvent::FOCUS_OUT);
        relay(KeyboardEvent::KEY_DOWN);
        relay(KeyboardEvent::KEY_UP);
        relay(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING);
        relay(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
        relay(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);
    }
    layOut();
}

template <class E>
void NativeText::relay(EventType<E> type)
{
    // The event arrives const, so a copy of it is dispatched from this object.
    relays_ += input_->on(type, [this](const E& event) { dispatch(E(event)); });
}

QString NativeText::text() const
{
    return input_ ? input_->text() : lastText_;
}

void NativeText::setText(const QString& text)
{
    passOn(&NativeTextInput::setText, text);
}

void NativeText::setWidth(double width)
{
    width_ = std::max(static_cast<int>(width), 0);
    // Reported here as well, because layOut returns before its own report when there is no stage
    // or no editor.
    contentChanged();
    layOut();
}

void NativeText::setBorderThickness(int thickness)
{
    borderThickness_ = std::max(thickness, 0);
    layOut();
}

void NativeText::setBorderColor(const QColor& colour)
{
    borderColor_ = colour;
    layOut();
}

void NativeText::setBorderCornerSize(int size)
{
    borderCornerSize_ = std::max(size, 0);
    layOut();
}

void NativeText::setFontFamily(const QString& family)
{
    changeFormat([&](TextFormat& format) { format.font = family; });
}

void NativeText::setFontSize(int size)
{
    changeFormat([&](TextFormat& format) { format.size = size; });
    // The size enters both the line height and the view port's height, so the field is laid out
    // again.
    layOut();
}

void NativeText::setFontWeight(FontWeight weight)
{
    changeFormat([&](TextFormat& format) { format.bold = weight == FontWeight::Bold; });
}

void NativeText::setFontPosture(FontPosture posture)
{
    changeFormat([&](TextFormat& format) { format.italic = posture == FontPosture::Italic; });
}

void NativeText::setColor(const QColor& colour)
{
    changeFormat([&](TextFormat& format) { format.color = colour; });
}

void NativeText::setTextAlign(TextAlign align)
{
    changeFormat([&](TextFormat& format) { format.align = align; });
}

void NativeText::setAutoCapitalize(AutoCapitalize autoCapitalize)
{
    passOn(&NativeTextInput::setAutoCapitalize, autoCapitalize);
}

void NativeText::setAutoCorrect(bool autoCorrect)
{
    passOn(&NativeTextInput::setAutoCorrect, autoCorrect);
}

void NativeText::setDisplayAsPassword(bool displayAsPassword)
{
    passOn(&NativeTextInput::setDisplayAsPassword, displayAsPassword);
}

void NativeText::setEditable(bool editable)
{
    passOn(&NativeTextInput::setEditable, editable);
}

void NativeText::setLocale(const QString& locale)
{
    passOn(&NativeTextInput::setLocale, locale);
}

void NativeText::setMaxChars(int maxChars)
{
    passOn(&NativeTextInput::setMaxChars, maxChars);
}

void NativeText::setRestrict(const std::optional<QString>& restrict)
{
    passOn(&NativeTextInput::setRestrict, restrict);
}

void NativeText::setReturnKeyLabel(ReturnKeyLabel label)
{
    passOn(&NativeTextInput::setReturnKeyLabel, label);
}

void NativeText::setSoftKeyboardType(SoftKeyboardType type)
{
    passOn(&NativeTextInput::setSoftKeyboardType, type);
}

bool NativeText::multiline() const
{
    return input_ ? input_->multiline() : numberOfLines_ > 1;
}

int NativeText::selectionActiveIndex() const
{
    return input_ ? input_->selectionActiveIndex() : 0;
}

int NativeText::selectionAnchorIndex() const
{
    return input_ ? input_->selectionAnchorIndex() : 0;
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
    if (!input_) {
        return;
    }
    const QRect port = viewPort();
    // The border's corner as seen from the picture's. With a border of 2 at whole coordinates this
    // is (-2, -2): the border is painted shifted by that much, and the bitmap is placed at (2, 2)
    // inside this object.
    const QPointF fromPort = position() - port.topLeft();
    QImage picture = input_->capture();
    // A null image cannot be painted on.
    if (borderThickness_ > 0 && !picture.isNull()) {
        Shape border;
        drawBorder(border);
        // The painter ends with this block, before the picture is moved into the bitmap.
        QPainter painter(&picture);
        useQuality(painter, Quality::High);
        painter.translate(fromPort);
        border.render(painter, picture.rect());
    }
    const auto bitmap = add<Bitmap>(std::move(picture));
    bitmap->moveTo(-fromPort);
    pictures_.push_back(bitmap);
    // The list now holds a picture, so this hides the editor.
    showEditor();
}

void NativeText::unfreeze()
{
    // Every picture goes, or an older one would show through the editor's clear ground.
    if (!pictures_.empty()) {
        // The list is emptied first, so that showEditor finds no picture left and can show the
        // editor.
        for (const auto& picture : std::exchange(pictures_, {})) {
            picture->removeFromParent();
        }
        showEditor();
    }
}

Subscription NativeText::freezeWhileCovered(const Sprite& page)
{
    return watchCover(page, [this](bool isCovered) { isCovered ? freeze() : unfreeze(); });
}

QRect NativeText::viewPort() const
{
    const double inset = borderThickness_;
    // At x = 10, with width 200 and border 2, the port starts at 12 and is 200 - 5 = 195 wide. A
    // line height of 20 and a font size of 16 give 24 for each line, so 48 for two.
    return {qRound(x() + inset), qRound(y() + inset), qRound(width_ - kBorderWidths * inset),
            qRound((2 * fontHeight() - format().size) * numberOfLines_)};
}

QRectF NativeText::contentBounds() const
{
    // The given size counts even when no border is drawn to fill it.
    return Sprite::contentBounds().united(QRectF(0, 0, width_, height_));
}

TextFormat NativeText::format() const
{
    return input_ ? input_->format() : TextFormat{};
}

void NativeText::changeFormat(const std::function<void(TextFormat&)>& change)
{
    if (input_) {
        // The whole format is read, changed and set again, so that the attributes not named by the
        // caller keep their values.
        TextFormat changed = input_->format();
        change(changed);
        input_->setFormat(changed);
    }
}

double NativeText::fontHeight() const
{
    // Measured on first use and kept until the next layOut, so that the field's height and its
    // view port rest on the same measurement.
    if (!lineHeight_) {
        lineHeight_ = TextField(kSampleText, format()).textHeight();
    }
    return *lineHeight_;
}

void NativeText::drawBorder(Shape& target) const
{
    target.clearGraphics();
    if (borderThickness_ > 0) {
        // The corner size spans the full width of the corner's ellipse: 10 gives a radius of 5.
        const double radius = borderCornerSize_ / 2.0;
        target.fillRoundedRect(QRectF(0, 0, width_ - borderThickness_, height_), radius, Qt::NoBrush,
                               QPen(borderColor_, borderThickness_));
    }
}

void NativeText::layOut()
{
    // Settings made before this object is on the stage are only stored; the layout on
    // ADDED_TO_STAGE picks them up.
    if (!stage() || !input_) {
        return;
    }
    // The font may have changed since the last measurement. The height has to be worked out before
    // the border, which is drawn to it.
    lineHeight_.reset();
    height_ = static_cast<int>(fontHeight() * numberOfLines_ + 2 * borderThickness_ + kPadding);
    input_->setViewPort(viewPort());
    // Cleared also when the border has just been taken away, which would otherwise stay drawn.
    drawBorder(*this);
    showEditor();
    contentChanged();
}

void NativeText::showEditor()
{
    if (input_) {
        // Visibility is decided here alone, so a change to the stage, to this object's visibility
        // or to the pictures must be followed by a call to this method.
        input_->setVisible(stage() && isVisible() && pictures_.empty());
    }
}

void NativeText::dispose()
{
    // The text has to be read while the editor still exists. A second call finds no editor and
    // stores the same text again.
    lastText_ = text();
    relays_.clear();
    input_.reset();
}

} // namespace korvessa
