#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Clock.h"

namespace korvessa {

class MenuLabelTab;

/// The main menu's button: the team's logo and the "MENU" label. On tablets the two share a background at
/// the right edge; on phones the logo stands at the left and the label at the right.
class MenuTab : public Sprite {
public:
    MenuTab();

    Sprite& logo() { return *logo_; }

    /// Sets the tab's height on the screen, and on phones shows the logo on the landing page only.
    void placeFor(bool isLandingPage);
    /// Places everything across the screen as it is now.
    void layOut();

    /// On phones the label slides out with the drawer, to head it, and back again.
    void followDrawer(bool isOpening, Duration duration);

private:
    void layOutForTablet();
    double phoneLabelX() const;

    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<Sprite> logo_;
    std::shared_ptr<MenuLabelTab> label_;
    bool headsDrawer_ = false;
    Subscription sliding_;
};

} // namespace korvessa
