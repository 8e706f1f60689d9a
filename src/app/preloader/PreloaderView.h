#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// The one loading box, shown and hidden again and again. Its mediator keeps all input from the app for as
/// long as the box is on the stage, visible or not.
class PreloaderView : public Sprite {
public:
    PreloaderView();

    /// Centres the box, starts its spinner and, after a moment, pops it in.
    void setPosition();
    /// Stops the spinner; 850 ms after the first call the box has popped out and left its parent.
    void destroy();
    /// Does nothing off the stage.
    void onStageResize();

private:
    std::shared_ptr<Sprite> spinner_;
    Subscription spinning_;
    Subscription showing_;
    Subscription hiding_;
};

} // namespace korvessa
