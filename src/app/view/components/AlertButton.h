#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// The dialog's button, 110 by 36 and not scaled. It takes touches as one piece and does nothing by itself.
class AlertButton : public Sprite {
public:
    /// Navy and red. Forms hold the button on `Pressed` as their call to action.
    enum class Frame { Up, Pressed };

    explicit AlertButton(const QString& label, Frame frame = Frame::Up);

    Frame frame() const { return frame_; }
    void setFrame(Frame frame);

    const TextField& label() const { return *label_; }

private:
    Frame frame_;
    std::shared_ptr<TextField> label_;
};

} // namespace korvessa
