#pragma once

#include "platform/display/Sprite.h"
#include "platform/native/NativeTextInput.h"

namespace korvessa {

/// A native text input that is added, moved and sized like any display object, and raises
/// `TextInputEvent::CHANGE` on itself when the user types.
///
/// The editor shows while this object is on the stage, visible and not frozen. It takes `x` and `y` as stage
/// coordinates, so the parent belongs at the stage's origin. Leaving the stage disposes of the editor for
/// good; the text and a frozen picture stay.
class NativeText : public Sprite {
public:
    explicit NativeText(int numberOfLines = 1);

    QString text() const;
    void setText(const QString& text);
    QString plainText() const override { return text(); }

    /// Fractions are cut.
    void setWidth(double width) override;
    /// Does nothing: the height follows from the font and the number of lines.
    void setHeight(double) override {}

    /// A family that is not one of the embedded fonts gives the regular one.
    void setFontFamily(const QString& family);
    void setFontSize(int size);
    void setAutoCorrect(bool autoCorrect);

    void assignFocus();
    /// Selects from `anchor` to `active`, where the caret goes.
    void selectRange(int anchor, int active);

    /// Shows a picture in place of the editor, which can slide with a page and be covered.
    void freeze();
    void unfreeze();
    /// Until the handle is dropped, the field is frozen exactly while something covers `page`, which holds
    /// it. The field must be on the stage, and outlive the handle.
    Subscription freezeWhileCovered(const Sprite& page);

    /// The editor's rectangle on the stage.
    QRect viewPort() const;

protected:
    QRectF contentBounds() const override;
    void placementChanged() override { layOut(); }

private:
    double fontHeight() const;
    void applyFormat();
    void layOut();
    void dispose();

    int numberOfLines_;
    std::unique_ptr<NativeTextInput> input_;
    QString lastText_;
    TextFormat format_;
    int width_ = 0;
    int height_ = 0;
    DisplayObjectPtr snapshot_;
};

} // namespace korvessa
