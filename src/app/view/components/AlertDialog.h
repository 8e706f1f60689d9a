#pragma once

#include "app/controller/events/AlertEvent.h"
#include "platform/display/Sprite.h"

#include <map>

namespace korvessa {

class AlertButton;
class Bitmap;
class TextField;

/// A modal dialog with a title, a message and buttons. It is used once: it pops in, closes on a button or
/// by itself, removes itself from its parent, and only then runs the action.
class AlertDialog : public Sprite {
public:
    AlertDialog();

    /// Fills the dialog as its host does, in the order on which the parts rely: the title, the message, the
    /// first button when it has a label, the second when it has an action, then how the dialog closes.
    void fill(const AlertContent& content);

    /// Plain texts, each set anew in its field. A message that would run over the buttons is set smaller.
    const QString& title() const { return titleText_; }
    void setTitle(const QString& title);
    const QString& message() const { return messageText_; }
    void setMessage(const QString& message);
    /// Shown for two seconds in place of the message once a button with an action has been released.
    const QString& successMessage() const { return successMessage_; }
    void setSuccessMessage(const QString& message) { successMessage_ = message; }
    /// Whether the dialog closes by itself, two seconds after it has popped in or been updated.
    bool autoClose() const { return autoClose_; }
    void setAutoClose(bool autoClose) { autoClose_ = autoClose; }
    /// Runs once the dialog has gone, unless a button's action does.
    const Action& autoCloseFunction() const { return autoCloseFunction_; }
    void setAutoCloseFunction(Action action) { autoCloseFunction_ = std::move(action); }

    /// Adds a button showing `label`, filed under that label, so the labels of one dialog must differ. A
    /// button without an action only closes the dialog.
    void addButton(const QString& label, Action action);

    /// Pops the dialog in. Its buttons work once it has arrived.
    void initDialogBox();
    /// To be called after the dialog has been filled anew.
    void update();
    void onStageResize();

    /// False once the dialog has begun to pop out, when a new text would no longer be seen.
    bool isOpen() const { return !isPoppingOut_; }

private:
    void choose(AlertButton& button);
    void close();
    void popOut();
    void leave();
    void drawSnapshot();
    void showOnly(const DisplayObjectPtr& shown);

    std::shared_ptr<Sprite> box_ = std::make_shared<Sprite>();
    std::shared_ptr<Bitmap> snapshot_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> message_;
    std::shared_ptr<Sprite> buttons_;
    QString titleText_;
    QString messageText_;
    QString successMessage_;
    bool autoClose_ = false;
    bool isClosing_ = false;
    bool isPoppingOut_ = false;
    Action autoCloseFunction_;
    /// Each button's action, under its label; dropped as the dialog closes.
    std::map<QString, Action> actions_;
    Action chosenAction_;
};

} // namespace korvessa
