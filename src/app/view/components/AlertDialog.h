#pragma once

#include "app/controller/events/AlertEvent.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class AlertButton;
class Bitmap;
class TextField;

/// A modal dialog with a title, a message and buttons. It is used once: it pops in, closes on a button or
/// by itself, removes itself from its parent, and only then runs the action.
class AlertDialog : public Sprite {
public:
    AlertDialog();

    /// Takes the texts, which are plain and are set smaller when they are long, and adds the buttons; one
    /// without an action only closes the dialog. With `autoClose` the dialog closes two seconds after it has
    /// popped in or been updated, and `autoCloseFunction` runs unless a button's action does.
    void fill(const AlertContent& content);

    /// Pops the dialog in. Its buttons work once it has arrived.
    void initDialogBox();
    /// To be called after the dialog has been filled anew.
    void update();
    void onStageResize();

    /// False once the dialog has begun to pop out, when a new text would no longer be seen.
    bool isOpen() const { return !isPoppingOut_; }

private:
    void setTitle(const QString& title);
    void setMessage(const QString& message);
    void addButton(const QString& label, Action action);
    void choose(AlertButton& button, const Action& action);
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
    QString successMessage_;
    bool autoClose_ = false;
    bool isClosing_ = false;
    bool isPoppingOut_ = false;
    Action autoCloseFunction_;
    Action chosenAction_;
};

} // namespace korvessa
