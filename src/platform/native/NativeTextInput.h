#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/text/TextFormat.h"

#include <QImage>
#include <QRect>

#include <optional>

namespace korvessa {

struct TextInputEvent : EventOf<TextInputEvent> {
    /// The user has changed the text. It is not raised for `setText`.
    static constexpr Type CHANGE{"change"};

    using EventOf::EventOf;
};

struct FocusEvent : EventOf<FocusEvent> {
    static constexpr Type FOCUS_IN{"focusIn"};
    static constexpr Type FOCUS_OUT{"focusOut"};

    using EventOf::EventOf;
};

/// A key typed into the editor. Escape never is: it goes to the stage as the back key.
struct KeyboardEvent : EventOf<KeyboardEvent> {
    static constexpr Type KEY_DOWN{"keyDown"};
    static constexpr Type KEY_UP{"keyUp"};

    KeyboardEvent(Type type, int pressed, QString typed)
        : EventOf(type), keyCode(pressed), text(std::move(typed))
    {
    }

    int keyCode;  ///< a `Qt::Key`
    QString text; ///< what the key types, if anything
};

/// The keyboard on the screen, where the system has one.
struct SoftKeyboardEvent : EventOf<SoftKeyboardEvent> {
    /// The editor has taken the focus and asks for the keyboard.
    static constexpr Type SOFT_KEYBOARD_ACTIVATING{"softKeyboardActivating"};
    /// The keyboard has come up for the editor.
    static constexpr Type SOFT_KEYBOARD_ACTIVATE{"softKeyboardActivate"};
    /// The keyboard that came up for the editor has gone.
    static constexpr Type SOFT_KEYBOARD_DEACTIVATE{"softKeyboardDeactivate"};

    using EventOf::EventOf;
};

/// Which letters an input method writes as capitals of its own accord.
enum class AutoCapitalize { None, Word, Sentence, All };

/// What the return key of the keyboard on the screen says.
enum class ReturnKeyLabel { Default, Done, Go, Next, Search };

/// The layout that the keyboard on the screen starts in.
enum class SoftKeyboardType { Default, Punctuation, Url, Number, Contact, Email };

/// A real text editor without a frame or a ground of its own. It is no display object: it stands in a
/// rectangle of the stage, above everything drawn there, and shows only the lines that fit whole. Escape goes
/// to the stage as the back key; other keys stay in the editor.
///
/// Its events come from the event loop, in the order in which they happened, never from inside a call to
/// it. A listener may destroy the editor.
class NativeTextInput : public EventDispatcher {
public:
    /// The editor starts hidden.
    static std::unique_ptr<NativeTextInput> create(bool multiline);

    virtual bool multiline() const = 0;

    /// Where the editor stands, in stage coordinates. It shows while it is visible and this is not empty.
    virtual void setViewPort(const QRect& viewPort) = 0;
    virtual void setVisible(bool visible) = 0;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    /// The font, its size, weight and posture, the colour and the alignment of the text.
    const TextFormat& format() const { return format_; }
    virtual void setFormat(const TextFormat& format) = 0;

    /// Whether an input method may suggest and correct words.
    virtual void setAutoCorrect(bool autoCorrect) = 0;
    virtual void setAutoCapitalize(AutoCapitalize autoCapitalize) = 0;
    /// Shows a dot for each character. A multi-line editor shows its text as it is.
    virtual void setDisplayAsPassword(bool displayAsPassword) = 0;
    /// When off, the user can select the text but not change it.
    virtual void setEditable(bool editable) = 0;
    /// The language that an input method writes in, such as "en-GB".
    virtual void setLocale(const QString& locale) = 0;
    /// The longest text that the user can make by typing or pasting; 0 sets no limit.
    virtual void setMaxChars(int maxChars) = 0;
    /// The characters that the user can type or paste, as in "A-Z a-z" or "^0-9" (all but digits): a range
    /// is two characters round a hyphen, each "^" turns from accepting to refusing or back, and a backslash
    /// takes the next character as it is. None accepts every character.
    virtual void setRestrict(const std::optional<QString>& restrict) = 0;
    virtual void setReturnKeyLabel(ReturnKeyLabel label) = 0;
    virtual void setSoftKeyboardType(SoftKeyboardType type) = 0;

    virtual void assignFocus() = 0;

    /// Selects from `anchor` to `active`, where the caret goes. Both are kept within the text.
    virtual void selectRange(int anchor, int active) = 0;
    /// Where the caret is.
    virtual int selectionActiveIndex() const = 0;
    /// The other end of the selection; the caret's place when nothing is selected.
    virtual int selectionAnchorIndex() const = 0;

    /// What the view port shows, on a transparent ground, also while the editor is hidden; a null image
    /// before the editor has had a view port.
    virtual QImage capture() const = 0;

protected:
    TextFormat format_;
};

} // namespace korvessa
