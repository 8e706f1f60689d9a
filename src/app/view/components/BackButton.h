#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// The red button with an arrow that leads back or closes. It is scaled for the screen's density, takes
/// touches as one piece and does nothing by itself. Its first child is its background, its last its label.
class BackButton : public Sprite {
public:
    explicit BackButton(const QString& label = "BACK");

    /// Relabels the button and fits its background to the label: the background is the label's width plus
    /// twice the label's x less 6 wide, and the label stands at (background height - (label height - 4)) / 2.
    void setLabel(const QString& label);

    Sprite& background() const { return *background_; }
    TextField& label() const { return *label_; }

    /// Its place on a page that has no bar.
    void moveToCorner();

private:
    std::shared_ptr<Sprite> background_;
    std::shared_ptr<TextField> label_;
};

} // namespace korvessa
