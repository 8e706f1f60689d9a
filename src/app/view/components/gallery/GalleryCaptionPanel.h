#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// The gallery's caption, which waits below the bottom edge of the screen, and the "More Info" button on top
/// of it, which slides it in and out.
class GalleryCaptionPanel : public Sprite {
public:
    GalleryCaptionPanel();

    /// The title shows on one line; the caption below it stays empty.
    void setTitle(const QString& title);

    /// Lays the panel out for the screen as it is now. A slide under way ends.
    void layOut();

private:
    void toggle();

    double panelHeight_;
    bool isShown_ = false;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> caption_;
    std::shared_ptr<Sprite> moreInfoBtn_ = add<Sprite>();
    Subscription sliding_;
};

} // namespace korvessa
