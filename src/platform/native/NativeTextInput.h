#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/text/TextFormat.h"

#include <QImage>
#include <QRect>

namespace korvessa {

struct TextInputEvent : EventOf<TextInputEvent> {
    /// The user has changed the text. It comes from the event loop, and not for `setText`.
    static constexpr Type CHANGE{"change"};

    using EventOf::EventOf;
};

/// A real text editor without a frame or a ground of its own. It is no display object: it stands in a
/// rectangle of the stage, above everything drawn there. Escape goes to the stage as the back key;
/// other keys stay in the editor.
class NativeTextInput : public EventDispatcher {
public:
    /// The editor starts hidden.
    static std::unique_ptr<NativeTextInput> create(bool multiline);

    /// Where the editor shows, in stage coordinates. An empty rectangle hides it.
    virtual void setViewPort(const QRect& viewPort) = 0;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setFormat(const TextFormat& format) = 0;

    /// Whether an input method may suggest and correct words.
    virtual void setAutoCorrect(bool autoCorrect) = 0;

    virtual void assignFocus() = 0;

    /// Selects from `anchor` to `active`, where the caret goes. Both are kept within the text.
    virtual void selectRange(int anchor, int active) = 0;

    /// What the view port shows, on a transparent ground; a null image while the editor is hidden.
    virtual QImage capture() const = 0;
};

} // namespace korvessa
