#pragma once

#include "platform/mvc/Actor.h"

namespace korvessa {

class MainContext;
class Stage;

/// Ties the context to the stage, and serves the bus's requests for overlays and for the main menu.
class MainContextMediator final : public Actor {
public:
    MainContextMediator(MainContext& host, Stage& stage);

private:
    void followStage(Stage& stage);
    void serveOverlays();

    MainContext& host_;
    Subscription firstPageRequest_;
    Subscription preloaderCreation_; ///< until the preloader has its mediator
};

} // namespace korvessa
