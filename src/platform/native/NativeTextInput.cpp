#include "platform/native/NativeTextInput.h"

#include "platform/motion/Clock.h"
#include "platform/native/NativeWidget.h"
#include "platform/text/Fonts.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace korvessa {
namespace {

template <class Widget>
class Editor : public NativeTextInput {
public:
    Editor() { widget_->setContextMenuPolicy(Qt::NoContextMenu); }

    void setViewPort(const QRect& viewPort) override { widget_.place(viewPort); }

    void setFormat(const TextFormat& format) override
    {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, format.color);
        widget_->setPalette(palette);
        widget_->setFont(Fonts::fontFor(format));
    }

    void setAutoCorrect(bool autoCorrect) override
    {
        widget_->setInputMethodHints(
            widget_->inputMethodHints().setFlag(Qt::ImhNoPredictiveText, !autoCorrect));
    }

    void assignFocus() override { widget_->setFocus(); }

    QImage capture() const override
    {
        widget_->clearFocus(); // keeps the caret out of the picture
        return widget_.capture(Qt::transparent);
    }

protected:
    void reportChange()
    {
        change_ = Clock::soon([this] { dispatch(TextInputEvent(TextInputEvent::CHANGE)); });
    }

    int withinText(int offset) const { return std::clamp(offset, 0, static_cast<int>(text().size())); }

    Subscription change_;
    NativeWidget<Widget> widget_;
};

class LineEditor final : public Editor<QLineEdit> {
public:
    LineEditor()
    {
        widget_->setFrame(false);
        QObject::connect(widget_.get(), &QLineEdit::textEdited, &connections_, [this] { reportChange(); });
    }

    QString text() const override { return widget_->text(); }
    void setText(const QString& text) override { widget_->setText(text); }

    void selectRange(int anchor, int active) override
    {
        widget_->setSelection(withinText(anchor), withinText(active) - withinText(anchor));
    }

private:
    QObject connections_;
};

class MultilineEditor final : public Editor<QPlainTextEdit> {
public:
    MultilineEditor()
    {
        widget_->setFrameShape(QFrame::NoFrame);
        widget_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget_->document()->setDocumentMargin(2);
        QObject::connect(widget_.get(), &QPlainTextEdit::textChanged, &connections_,
                         [this] { reportChange(); });
    }

    QString text() const override { return widget_->toPlainText(); }

    void setText(const QString& text) override
    {
        const QSignalBlocker quiet(widget_.get());
        widget_->setPlainText(text);
    }

    void selectRange(int anchor, int active) override
    {
        QTextCursor cursor = widget_->textCursor();
        cursor.setPosition(withinText(anchor));
        cursor.setPosition(withinText(active), QTextCursor::KeepAnchor);
        widget_->setTextCursor(cursor);
    }

private:
    QObject connections_;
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
