#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// The gallery's caption, which waits below the bottom edge of the screen, and the "More Info" button on top
/// of it, which slides it in and out.
class GalleryCaptionPanel : public Sprite {
public:
    GalleryCaptionPanel();

    /// A title that is too long for the screen is cut.
    void setTitle(const QString& title);

    /// Lays the panel out for the screen as it is now. A slide under way ends.
    void layOut();

private:
    void toggle();
    void showTitle();

    QString text_;
    double panelHeight_;
    bool isShown_ = false;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<Sprite> moreInfoBtn_ = add<Sprite>();
    Subscription sliding_;
};

} // namespace korvessa
