#pragma once

#include "platform/display/Sprite.h"
#include "platform/native/NativeTextInput.h"

#include <optional>

namespace korvessa {

enum class FontWeight { Normal, Bold };
enum class FontPosture { Normal, Italic };

/// A native text input that is added, moved and sized like any display object, inside an optional rounded
/// border.
///
/// The editor (`st`) shows while this object is on the stage, visible and not frozen. It takes `x` and `y` as
/// stage coordinates, so the parent belongs at the stage's origin. Leaving the stage disposes of the editor
/// for good; the text and the frozen pictures stay.
///
/// The editor's `TextInputEvent`, `FocusEvent`, `KeyboardEvent` and `SoftKeyboardEvent`s are raised on this
/// object, so a page listens for typing and focus here; every other event is this object's own.
class NativeText : public Sprite {
public:
    explicit NativeText(int numberOfLines = 1);

    /// The editor; null once this object has left the stage.
    NativeTextInput* st() const { return input_.get(); }
    /// Takes `input` in place of the editor, with the settings that it has.
    void setSt(std::unique_ptr<NativeTextInput> input);

    QString text() const;
    void setText(const QString& text);
    QString plainText() const override { return text(); }

    /// The width that the page gives, fractions cut. The border's line may reach a little beyond it.
    int width() const { return width_; }
    void setWidth(double width) override;
    /// Does nothing: the height follows from the font, the number of lines and the border.
    void setHeight(double) override {}
    /// The font's line height times the number of lines, twice the border thickness and 4, fraction cut.
    /// The editor's view port and a frozen picture may reach below it.
    int height() const { return height_; }

    int borderThickness() const { return borderThickness_; }
    /// 0 draws no border.
    void setBorderThickness(int thickness);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& colour);
    int borderCornerSize() const { return borderCornerSize_; }
    /// The width and height of each rounded corner.
    void setBorderCornerSize(int size);

    // These go to the editor as they are.

    /// A family that is not one of the embedded fonts gives the regular one.
    void setFontFamily(const QString& family);
    void setFontSize(int size);
    void setFontWeight(FontWeight weight);
    void setFontPosture(FontPosture posture);
    void setColor(const QColor& colour);
    void setTextAlign(TextAlign align);
    void setAutoCapitalize(AutoCapitalize autoCapitalize);
    void setAutoCorrect(bool autoCorrect);
    void setDisplayAsPassword(bool displayAsPassword);
    void setEditable(bool editable);
    void setLocale(const QString& locale);
    void setMaxChars(int maxChars);
    void setRestrict(const std::optional<QString>& restrict);
    void setReturnKeyLabel(ReturnKeyLabel label);
    void setSoftKeyboardType(SoftKeyboardType type);

    bool multiline() const;
    int selectionActiveIndex() const;
    int selectionAnchorIndex() const;

    void assignFocus();
    /// Selects from `anchor` to `active`, where the caret goes.
    void selectRange(int anchor, int active);

    /// Shows a picture of the editor and its border in the editor's place, which can slide with a page and be
    /// covered, and hides the editor. Each call adds a picture.
    void freeze();
    /// Takes the pictures away and shows the editor again.
    void unfreeze();
    /// Until the handle is dropped, the field is frozen exactly while something covers `page`, which holds
    /// it. The field must be on the stage, and outlive the handle.
    Subscription freezeWhileCovered(const Sprite& page);

    /// The editor's rectangle on the stage: inside the border, as wide as the field less 2.5 times the
    /// border thickness, and (2 x the line height - the font size) high for each line.
    QRect viewPort() const;

protected:
    QRectF contentBounds() const override;
    void placementChanged() override { layOut(); }

private:
    template <class E>
    void relay(EventType<E> type);
    /// Hands a setting to the native field, when there is one; a disposed field takes none.
    template <class Value, class Given>
    void passOn(void (NativeTextInput::*set)(Value), const Given& value)
    {
        if (input_) {
            ((*input_).*set)(value);
        }
    }

    TextFormat format() const;
    void changeFormat(const std::function<void(TextFormat&)>& change);
    double fontHeight() const;
    void drawBorder(Shape& target) const;
    void layOut();
    void showEditor();
    void dispose();

    int numberOfLines_;
    std::unique_ptr<NativeTextInput> input_;
    Subscriptions relays_;
    QString lastText_;
    int width_ = 0;
    int height_ = 0;
    int borderThickness_ = 0;
    QColor borderColor_ = Qt::black;
    int borderCornerSize_ = 0;
    mutable std::optional<double> lineHeight_;
    std::vector<DisplayObjectPtr> pictures_;
};

} // namespace korvessa
