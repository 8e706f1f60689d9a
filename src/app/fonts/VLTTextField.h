#pragma once

#include "platform/text/TextField.h"

namespace korvessa {

class Sprite;

/// An entry of the shared style sheet, to wrap texts in:
///
///     time_ = VLTTextField::create(densityStyle("tweetTime").text(tweet.timeText));
///     VLTTextField::setText(*title_, TextStyle{"subNavTitle"}.text(title));
struct TextStyle {
    QString name;

    /// Markup that shows `plainText` exactly, in this style.
    QString text(const QString& plainText) const;
    /// Markup that shows `html`, tags and entities at work, in this style.
    QString markup(const QString& html) const;
};

/// The style `stem` of this screen's density bucket.
TextStyle densityStyle(const QString& stem);

/// The defaults give one line that takes the size of its text.
struct TextFieldOptions {
    AutoSize autoSize = AutoSize::Left;
    double width = 300; ///< with 0 the field keeps the size it has
    double height = 30;
    bool condenseWhite = true;
    /// The platform's fields never scroll their text by the wheel, nor let it be selected: these two say so
    /// at the call, and only false is honoured.
    bool mouseWheelEnabled = false;
    bool mouseEnabled = false; ///< lets links be tapped
    bool selectable = false;
    bool multiline = false;
    bool wordWrap = false;
    /// Gives the field the shared style sheet, when it has been loaded.
    bool useStyleSheet = true;

    /// Lines that wrap at `width`, in a field that grows downwards.
    static TextFieldOptions wrapped(double width)
    {
        return {.width = width, .multiline = true, .wordWrap = true};
    }
};

/// Text fields that take their styles from the shared style sheet.
namespace VLTTextField {

void initTextField(TextField& field, const TextFieldOptions& options = {});
/// The same, with the settings one by one in their customary order.
void initTextField(TextField& field, AutoSize autoSize, double width = 300, double height = 30,
                   bool condenseWhite = true, bool mouseWheelEnabled = false, bool mouseEnabled = false,
                   bool selectable = false, bool multiline = false, bool wordWrap = false,
                   bool useStyleSheet = true);

/// Also gives the field the style sheet, in case that was loaded after the field was set up, and keeps the
/// field as a bitmap. With `scaleFonts` every size of the text is multiplied by `factor`, or by the screen's
/// `dpiScale` when `factor` is 0; without, the text shows at the sizes its styles give.
void setText(TextField& field, const QString& html, bool scaleFonts = false, double factor = 0);

/// A new field, set up and filled.
std::shared_ptr<TextField> create(const QString& html = {}, const TextFieldOptions& options = {});

/// The same, as the topmost child of `parent`.
std::shared_ptr<TextField> addTo(Sprite& parent, const QString& html = {},
                                 const TextFieldOptions& options = {});

} // namespace VLTTextField
} // namespace korvessa
