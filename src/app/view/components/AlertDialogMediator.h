/*
 * Has the dialog follow changes of the stage's size, and pops it in as soon as the mediator is
 * registered.
 */
#pragma once

#include "app/controller/events/VLTEvent.h"
#include "app/view/components/AlertDialog.h"
#include "platform/mvc/Mediator.h"

namespace korvessa {

class AlertDialogMediator : public Mediator<AlertDialog> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override
    {
        onBus(VLTEvent::STAGE_RESIZE, [this] { view().onStageResize(); });
        view().initDialogBox();
    }
};

} // namespace korvessa
