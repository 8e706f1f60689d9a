#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// The red button with an arrow that leads on. It takes touches as one piece and does nothing by itself.
/// Child 0 is its background, which takes a new width by drawing itself again, and its last child is the
/// field of its label.
class ForwardButton : public Sprite {
public:
    ForwardButton();
    /// A button labelled by `setLabel`.
    ForwardButton(const QString& label, double width);

    Sprite& background() const { return *background_; }
    TextField& label() const { return *label_; }

    /// Writes `label` in the button's style, gives the background `width` (in dp), centres the label on the
    /// part of the background left of the arrow, and scales the whole button for the screen's density.
    void setLabel(const QString& label, double width);

private:
    std::shared_ptr<Sprite> background_;
    std::shared_ptr<TextField> label_;
};

} // namespace korvessa
