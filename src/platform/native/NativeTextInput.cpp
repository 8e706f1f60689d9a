/*
 * Wraps a Qt line edit or plain text edit as a `NativeTextInput`; `create` picks which. `Editor`
 * holds what both share: setters store their value and push it to the widget, while focus, key and
 * keyboard changes come back through `EventWatch` and Qt signals. These are not dispatched on the
 * spot but queued for the event loop, so listeners run outside Qt's own handling. The single line
 * is filtered by a validator, the multi-line text by edits to the document after each change.
 */
#include "platform/native/NativeTextInput.h"

#include "platform/motion/Clock.h"
#include "platform/native/NativeWidget.h"
#include "platform/text/Fonts.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace korvessa {
namespace {

/// The blank that the editor keeps round its text.
constexpr int kMargin = 2;

/// The characters that a pattern of `setRestrict` accepts.
class Restriction {
public:
    // Without a pattern there are no rules, and every character passes.
    Restriction() = default;

    // No pattern accepts everything, but an empty one accepts nothing. `a-z` takes lower-case
    // letters only, `^0-9` takes all but digits, and `a-z^aeiou` takes the consonants, since each
    // `^` switches between accepting and refusing.
    explicit Restriction(const std::optional<QString>& pattern)
    {
        if (!pattern) {
            return;
        }
        const QString& text = *pattern;
        acceptsByDefault_ = text.startsWith('^');
        bool accepting = true;
        // Reads one character and steps past it. A backslash makes the next one literal, so `\^`
        // and `\-` lose their special meaning; a backslash at the very end stands for itself.
        const auto next = [&](qsizetype& at) {
            if (text[at] == '\\' && at + 1 < text.size()) {
                ++at;
            }
            return text[at++];
        };
        for (qsizetype at = 0; at < text.size();) {
            if (text[at] == '^') {
                accepting = !accepting;
                ++at;
                continue;
            }
            const QChar from = next(at);
            QChar to = from;
            // A dash makes a range only if something follows it. In `a-` it is read on the next
            // round as a plain character.
            if (at + 1 < text.size() && text[at] == '-') {
                ++at;
                to = next(at);
            }
            rules_.push_back({from, to, accepting});
        }
    }

    bool accepts(QChar character) const
    {
        bool accepted = acceptsByDefault_;
        // The loop does not stop at a match, because the last matching rule decides: in `a-z^m`
        // the letter m is first accepted and then refused.
        for (const Rule& rule : rules_) {
            if (rule.from <= character && character <= rule.to) {
                accepted = rule.accepting;
            }
        }
        return accepted;
    }

    QString filtered(QString text) const
    {
        text.removeIf([this](QChar character) { return !accepts(character); });
        return text;
    }

private:
    struct Rule {
        QChar from;
        QChar to;
        bool accepting;
    };

    bool acceptsByDefault_ = true;
    std::vector<Rule> rules_;
};

/// Leaves out of a single line what the restriction refuses.
class RestrictionValidator final : public QValidator {
public:
    Restriction restriction;

    // Cleans the input instead of rejecting it, so pasting mixed text keeps its good part. The
    // cursor moves back by the number of characters dropped before it: with digits only, `1a2` and
    // position 2 become `12` and position 1.
    State validate(QString& input, int& position) const override
    {
        const QString before = input.left(position);
        input = restriction.filtered(input);
        position = static_cast<int>(restriction.filtered(before).size());
        return Acceptable;
    }
};

/// The editor's widget, which also tells an input method what the return key says and which language
/// to write in.
template <class Base>
class EditorWidget : public Base {
public:
    using Base::Base;

    Qt::EnterKeyType enterKey = Qt::EnterKeyDefault;
    QString language;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        if (query == Qt::ImEnterKeyType) {
            return enterKey;
        }
        if (query == Qt::ImPreferredLanguage && !language.isEmpty()) {
            return language;
        }
        return Base::inputMethodQuery(query);
    }
};

/// Shows only the lines that fit whole: the view port ends below the last of them.
class MultilineWidget final : public EditorWidget<QPlainTextEdit> {
public:
    using EditorWidget::EditorWidget;

    // Turns the height that is left over into a bottom margin. With a height of 100 and lines of
    // 18, the inner height is 96, five lines take 90, and the margin is 6. At least one line is
    // assumed, and the margin is never negative, so a very low editor shows part of a line.
    void fitWholeLines()
    {
        const double line = QFontMetricsF(font()).height();
        const int inner = height() - 2 * kMargin;
        const int lines = std::max(static_cast<int>(inner / line), 1);
        const int spare = std::max(inner - static_cast<int>(std::ceil(lines * line)), 0);
        setViewportMargins(0, 0, 0, spare);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        fitWholeLines();
        EditorWidget::resizeEvent(event);
    }

    /// A touch below the lines acts on the nearest point of them, as it would in a taller view port.
    bool event(QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove) {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            const QRect lines = viewport()->geometry();
            const QPoint point = mouse.position().toPoint();
            // A point inside comes here only after the view port has ignored it. Sending it back
            // would pass it round without end.
            if (lines.contains(point)) {
                return EditorWidget::event(event); // passed up from the view port
            }
            // `right` and `bottom` are the last pixels inside. With a view port of 200 by 90 at
            // the origin, a touch at (50, 95) becomes (50, 89).
            const QPoint inside(std::clamp(point.x(), lines.left(), lines.right()),
                                std::clamp(point.y(), lines.top(), lines.bottom()));
            // The local position is made relative to the view port, which receives the event; the
            // global one stays where the touch really was.
            QMouseEvent moved(type, inside - lines.topLeft(), mouse.globalPosition(), mouse.button(),
                              mouse.buttons(), mouse.modifiers());
            QCoreApplication::sendEvent(viewport(), &moved);
            return true;
        }
        return EditorWidget::event(event);
    }
};

/// Hands a widget's focus and key events on, and lets them through.
class EventWatch final : public QObject {
public:
    explicit EventWatch(std::function<void(const QEvent&)> handler) : handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The handler sees the event before the widget has acted on it.
        handler_(*event);
        return false;
    }

private:
    std::function<void(const QEvent&)> handler_;
};

// What both kinds of editor share. A subclass adds the text, the selection and the limits, and
// reports its own changes through `reportChange`.
template <class Widget>
class Editor : public NativeTextInput {
public:
    Editor()
    {
        widget_->setContextMenuPolicy(Qt::NoContextMenu);
        widget_->installEventFilter(&watch_);
        QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, &watch_,
                         [this] { followKeyboard(); });
        // During this constructor `setEchoHidden` still resolves to the empty version below. That
        // is enough, since the password flag starts out false.
        applyHints();
    }

    bool multiline() const override { return std::is_same_v<Widget, MultilineWidget>; }

    void setViewPort(const QRect& viewPort) override
    {
        viewPort_ = viewPort;
        place();
    }

    void setVisible(bool visible) override
    {
        visible_ = visible;
        place();
    }

    void setFormat(const TextFormat& format) override
    {
        format_ = format;
        QPalette palette = widget_->palette();
        // A transparent base lets whatever lies beneath the editor show through.
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, format.color);
        widget_->setPalette(palette);
        widget_->setFont(Fonts::fontFor(format));
        setAlignment(format.align);
    }

    void setAutoCorrect(bool autoCorrect) override
    {
        autoCorrect_ = autoCorrect;
        applyHints();
    }

    void setAutoCapitalize(AutoCapitalize autoCapitalize) override
    {
        autoCapitalize_ = autoCapitalize;
        applyHints();
    }

    void setDisplayAsPassword(bool displayAsPassword) override
    {
        password_ = displayAsPassword;
        applyHints();
    }

    void setEditable(bool editable) override { widget_->setReadOnly(!editable); }

    void setLocale(const QString& locale) override
    {
        widget_->setLocale(QLocale(locale));
        widget_->language = locale;
        updateInputMethod(Qt::ImPreferredLanguage);
    }

    void setReturnKeyLabel(ReturnKeyLabel label) override
    {
        static constexpr std::array kEnterKeys{Qt::EnterKeyDefault, Qt::EnterKeyDone, Qt::EnterKeyGo,
                                               Qt::EnterKeyNext, Qt::EnterKeySearch};
        // The label's value is the index, so the table must keep the order of `ReturnKeyLabel`.
        // `at` throws for a value beyond it.
        widget_->enterKey = kEnterKeys.at(static_cast<std::size_t>(label));
        updateInputMethod(Qt::ImEnterKeyType);
    }

    void setSoftKeyboardType(SoftKeyboardType type) override
    {
        keyboardType_ = type;
        applyHints();
    }

    void assignFocus() override { widget_->setFocus(); }

    QImage capture() const override
    {
        // Without a widget or an area there is nothing to paint, and the result is a null image.
        if (!widget_.get() || viewPort_.isEmpty()) {
            return {};
        }
        // The focus is not given back, so capturing a focused editor also raises `FOCUS_OUT`.
        widget_->clearFocus(); // keeps the caret out of the picture
        QImage image = makeBitmap(widget_->size());
        // Leaving out the window background keeps the bitmap's own backdrop behind the text.
        widget_->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }

protected:
    void reportChange() { report(TextInputEvent(TextInputEvent::CHANGE)); }

    // Limits an offset to the range from 0 to the text's length, both included, so that callers
    // may pass one that is out of date.
    int withinText(int offset) const { return std::clamp(offset, 0, static_cast<int>(text().size())); }

    virtual void setAlignment(TextAlign align) = 0;
    // Only the line edit has an echo mode to switch.
    virtual void setEchoHidden(bool) {}

    NativeWidget<Widget> widget_;
    Restriction restriction_;
    // Also the context object of the signal connections. Being declared after `widget_`, it is
    // destroyed first, which ends the filter and the connections before the widget goes.
    EventWatch watch_{[this](const QEvent& event) { onWidgetEvent(event); }};

private:
    /// Raises a copy of `event` from the event loop.
    template <class E>
    void report(E event)
    {
        // The lambda's own event is const, while listeners get one that they may change, hence the
        // second copy. The pending calls use `this`, so their subscriptions are kept in the
        // editor.
        reports_ += Clock::soon([this, event = std::move(event)] { dispatch(E(event)); });
    }

    void onWidgetEvent(const QEvent& event)
    {
        switch (event.type()) {
        case QEvent::FocusIn:
            report(FocusEvent(FocusEvent::FOCUS_IN));
            // Says only that the keyboard has been asked for. `SOFT_KEYBOARD_ACTIVATE` follows
            // from `followKeyboard` once it is visible.
            report(SoftKeyboardEvent(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING));
            QGuiApplication::inputMethod()->show();
            break;
        case QEvent::FocusOut:
            report(FocusEvent(FocusEvent::FOCUS_OUT));
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Escape is the app's back key, so it is not reported as typing.
            if (const auto& key = static_cast<const QKeyEvent&>(event); key.key() != Qt::Key_Escape) {
                report(KeyboardEvent(event.type() == QEvent::KeyPress ? KeyboardEvent::KEY_DOWN
                                                                      : KeyboardEvent::KEY_UP,
                                     key.key(), key.text()));
            }
            break;
        default:
            break;
        }
    }

    void followKeyboard()
    {
        // The input method is shared by the whole application, so its keyboard counts as this
        // editor's only while the widget has the focus.
        const bool isUp = QGuiApplication::inputMethod()->isVisible() && widget_.get() && widget_->hasFocus();
        // Compares with the last known state, so an editor that had no part in the change stays
        // silent.
        if (std::exchange(keyboardUp_, isUp) != isUp) {
            report(SoftKeyboardEvent(isUp ? SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE
                                          : SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE));
        }
    }

    void place()
    {
        if (!widget_.get()) {
            return;
        }
        // The geometry is set even while the editor is hidden, because `capture` paints at the
        // widget's size.
        if (!viewPort_.isEmpty()) {
            widget_->setGeometry(viewPort_);
        }
        widget_.place(visible_ ? viewPort_ : QRect());
    }

    // Builds the whole set anew from the stored fields, because the flags depend on more than one
    // of them. A password overrides the other wishes: with `AutoCapitalize::All` it still turns
    // automatic capitals off and does not prefer upper case.
    void applyHints()
    {
        Qt::InputMethodHints hints;
        hints.setFlag(Qt::ImhNoPredictiveText, !autoCorrect_ || password_);
        hints.setFlag(Qt::ImhNoAutoUppercase, autoCapitalize_ == AutoCapitalize::None || password_);
        hints.setFlag(Qt::ImhPreferUppercase, autoCapitalize_ == AutoCapitalize::All && !password_);
        hints.setFlag(Qt::ImhHiddenText, password_);
        hints.setFlag(Qt::ImhSensitiveData, password_);
        switch (keyboardType_) {
        case SoftKeyboardType::Punctuation:
        case SoftKeyboardType::Contact:
            hints |= Qt::ImhPreferNumbers;
            break;
        case SoftKeyboardType::Url:
            hints |= Qt::ImhUrlCharactersOnly;
            break;
        case SoftKeyboardType::Number:
            hints |= Qt::ImhFormattedNumbersOnly;
            break;
        case SoftKeyboardType::Email:
            hints |= Qt::ImhEmailCharactersOnly;
            break;
        case SoftKeyboardType::Default:
            break;
        }
        widget_->setInputMethodHints(hints);
        setEchoHidden(password_);
        updateInputMethod(Qt::ImHints);
    }

    void updateInputMethod(Qt::InputMethodQuery query)
    {
        // The input method deals with the focused widget, so a change to any other needs no
        // notice.
        if (widget_.get() && widget_->hasFocus()) {
            QGuiApplication::inputMethod()->update(query);
        }
    }

    QRect viewPort_;
    bool visible_ = false;
    bool autoCorrect_ = true;
    bool password_ = false;
    bool keyboardUp_ = false;
    AutoCapitalize autoCapitalize_ = AutoCapitalize::None;
    SoftKeyboardType keyboardType_ = SoftKeyboardType::Default;
    Subscriptions reports_;
};

class LineEditor final : public Editor<EditorWidget<QLineEdit>> {
public:
    LineEditor()
    {
        widget_->setFrame(false);
        widget_->setValidator(&validator_);
        // `textEdited` is emitted for the user's edits but not for `setText`, so the app's own
        // changes raise no event.
        QObject::connect(widget_.get(), &QLineEdit::textEdited, &watch_, [this] { reportChange(); });
    }

    QString text() const override { return widget_->text(); }
    void setText(const QString& text) override { widget_->setText(text); }

    void setMaxChars(int maxChars) override
    {
        constexpr int kNoLimit = 32767; // the editor's own default
        // Zero or less means no limit.
        widget_->setMaxLength(maxChars > 0 ? maxChars : kNoLimit);
    }

    void setRestrict(const std::optional<QString>& restrict) override
    {
        validator_.restriction = Restriction(restrict);
    }

    void selectRange(int anchor, int active) override
    {
        // Qt takes a start and a signed length. Anchor 5 and active 2 give a length of -3, which
        // selects 2 to 5 with the cursor at 2.
        widget_->setSelection(withinText(anchor), withinText(active) - withinText(anchor));
    }

    int selectionActiveIndex() const override { return widget_->cursorPosition(); }

    int selectionAnchorIndex() const override
    {
        // Without a selection `selectionStart` is -1, so the cursor stands for both ends.
        if (!widget_->hasSelectedText()) {
            return widget_->cursorPosition();
        }
        const int start = widget_->selectionStart();
        // Qt does not tell the anchor, but it is the end where the cursor is not: with 2 to 5
        // selected and the cursor at 2, it is 5.
        return start == widget_->cursorPosition() ? widget_->selectionEnd() : start;
    }

private:
    void setAlignment(TextAlign align) override
    {
        static constexpr std::array kAlignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        widget_->setAlignment(kAlignments.at(static_cast<std::size_t>(align)) | Qt::AlignVCenter);
    }

    void setEchoHidden(bool hidden) override
    {
        widget_->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    }

    RestrictionValidator validator_;
};

// `QPlainTextEdit` has neither a validator nor a maximum length, so this class enforces both
// limits itself: in `setText` before the text goes in, and in `keepWithinLimits` after an edit.
class MultilineEditor final : public Editor<MultilineWidget> {
public:
    MultilineEditor()
    {
        widget_->setFrameShape(QFrame::NoFrame);
        widget_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        widget_->document()->setDocumentMargin(kMargin);
        // Trimming happens inside this signal, while the change event waits for the event loop, so
        // its listeners read the trimmed text.
        QObject::connect(widget_->document(), &QTextDocument::contentsChange, &watch_,
                         [this](int position, int, int added) { keepWithinLimits(position, added); });
        QObject::connect(widget_.get(), &QPlainTextEdit::textChanged, &watch_, [this] { reportChange(); });
    }

    QString text() const override { return widget_->toPlainText(); }

    void setText(const QString& text) override
    {
        // Unlike `textEdited`, `textChanged` also fires for text set by the program; blocking it
        // keeps `setText` silent, as in `LineEditor`.
        const QSignalBlocker quiet(widget_.get());
        QString kept = restriction_.filtered(text);
        // Cut after filtering, so that refused characters do not use up the limit: with digits
        // only and a limit of 2, `ab12` gives `12`, not nothing.
        if (maxChars_ > 0) {
            kept.truncate(maxChars_);
        }
        widget_->setPlainText(kept);
    }

    void setFormat(const TextFormat& format) override
    {
        Editor::setFormat(format);
        // The line height comes from the font, so the bottom margin must be worked out again.
        widget_->fitWholeLines();
    }

    void setMaxChars(int maxChars) override { maxChars_ = std::max(maxChars, 0); }
    void setRestrict(const std::optional<QString>& restrict) override
    {
        // Text already in the editor is left alone; the new rule meets what is added from now on.
        restriction_ = Restriction(restrict);
    }

    void selectRange(int anchor, int active) override
    {
        QTextCursor cursor = widget_->textCursor();
        // The first call moves both ends and the second only the active one, so a selection may
        // run backwards.
        cursor.setPosition(withinText(anchor));
        cursor.setPosition(withinText(active), QTextCursor::KeepAnchor);
        widget_->setTextCursor(cursor);
    }

    int selectionActiveIndex() const override { return widget_->textCursor().position(); }
    int selectionAnchorIndex() const override { return widget_->textCursor().anchor(); }

private:
    void setAlignment(TextAlign align) override
    {
        static constexpr std::array kAlignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        // The option is copied, changed and put back, which keeps its other settings, such as the
        // wrapping.
        QTextOption option = widget_->document()->defaultTextOption();
        option.setAlignment(kAlignments.at(static_cast<std::size_t>(align)));
        widget_->document()->setDefaultTextOption(option);
    }

    /// Takes out of what was just typed or pasted the characters that the restriction refuses and those
    /// that would make the text too long.
    void keepWithinLimits(int position, int added)
    {
        // The deletions below change the document and raise the same signal again, hence the flag.
        // A pure removal cannot break a limit.
        if (isKeepingLimits_ || added <= 0) {
            return;
        }
        isKeepingLimits_ = true;
        QTextCursor cursor(widget_->document());
        // Goes from the back, so that a deletion does not shift the positions still to be checked.
        for (int at = position + added - 1; at >= position; --at) {
            const QChar character = widget_->document()->characterAt(at);
            // Line breaks appear in the document as paragraph separators and stay, whatever the
            // restriction says.
            if (character != QChar::ParagraphSeparator && !restriction_.accepts(character)) {
                cursor.setPosition(at);
                cursor.deleteChar();
                --added;
            }
        }
        // The count includes the document's closing separator, which is not part of the text.
        const int length = widget_->document()->characterCount() - 1;
        // The overflow is cut from the end of the insertion, not of the text. With a limit of 5,
        // pasting `XYZ` into `abcd` at 2 gives `abXYZcd`; the excess is 2, positions 3 to 5 go,
        // and `abXcd` remains. `min` spares older text when that alone is over the limit.
        if (const int excess = std::min(length - maxChars_, added); maxChars_ > 0 && excess > 0) {
            cursor.setPosition(position + added - excess);
            cursor.setPosition(position + added, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        isKeepingLimits_ = false;
    }

    // Zero stands for no limit.
    int maxChars_ = 0;
    bool isKeepingLimits_ = false;
};

} // namespace

std::unique_ptr<NativeTextInput> NativeTextInput::create(bool multiline)
{
    if (multiline) {
        return std::make_unique<MultilineEditor>();
    }
    return std::make_unique<LineEditor>();
}

} // namespace korvessa
