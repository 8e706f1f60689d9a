#pragma once

#include "app/preloader/PreloaderView.h"
#include "platform/mvc/Mediator.h"

namespace korvessa {

/// While the preloader is on the stage, keeps touches from its parent and everything in that, takes every
/// key and lets the device not turn.
class PreloaderViewMediator : public Mediator<PreloaderView> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onRemove() override;

    std::weak_ptr<DisplayObject> root_;
};

} // namespace korvessa
