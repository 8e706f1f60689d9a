#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <QString>

namespace korvessa {

/// What an alert dialog shows and does. The dialog keeps the actions and runs one after it has left the
/// screen, so an action must not capture anything that may be gone by then.
struct AlertContent {
    QString title;
    QString message;
    /// The first button shows when it has a label, the second when it has an action.
    QString btn1Label;
    Action btn1Callback;
    QString btn2Label;
    Action btn2Callback;
    /// Shown for a moment in place of the message after a button with an action.
    QString successMessage;
    bool autoClose = false;
    Action autoCloseFunction;
    /// Lets an update find this alert among others. It is not shown.
    QString name;
};

struct AlertEvent : EventOf<AlertEvent>, AlertContent {
    static constexpr Type SHOW_ALERT{"SHOW_ALERT"};
    /// Refills the topmost open alert of the same `name`, whatever lies above it, and is dropped when there
    /// is none.
    static constexpr Type UPDATE_ALERT{"UPDATE_ALERT"};

    AlertEvent(Type type, AlertContent content, Bubbles bubbles = Bubbles::No)
        : EventOf(type, bubbles), AlertContent(std::move(content))
    {
    }
    /// The fields in their customary order: the first button's action before the second button's label,
    /// and the two flags between the success message and the auto-close flag.
    AlertEvent(Type type, QString titleText, QString messageText, QString label1, Action action1,
               QString label2 = {}, Action action2 = {}, QString success = {}, Bubbles bubbles = Bubbles::No,
               Cancelable cancelable = Cancelable::No, bool closes = false, Action closing = {})
        : EventOf(type, bubbles, cancelable),
          AlertContent{.title = std::move(titleText),
                       .message = std::move(messageText),
                       .btn1Label = std::move(label1),
                       .btn1Callback = std::move(action1),
                       .btn2Label = std::move(label2),
                       .btn2Callback = std::move(action2),
                       .successMessage = std::move(success),
                       .autoClose = closes,
                       .autoCloseFunction = std::move(closing)}
    {
    }
};

} // namespace korvessa
