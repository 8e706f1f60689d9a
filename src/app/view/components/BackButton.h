#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// The red button with an arrow that leads back or closes. It is scaled for the screen's density, takes
/// touches as one piece and does nothing by itself.
class BackButton : public Sprite {
public:
    explicit BackButton(const QString& label = "BACK");

    /// The button takes the width that the label needs.
    void setLabel(const QString& label);

    /// Its place on a page that has no bar.
    void moveToCorner();

private:
    std::shared_ptr<TextField> label_;
};

} // namespace korvessa
