/*
 * Blocks the app's input while the preloader is up and ties the box to the bus. Two different
 * events lead to the same destroy() call, and the block is lifted when the mediator is removed.
 */
#include "app/preloader/PreloaderViewMediator.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "platform/display/Stage.h"

namespace korvessa {

void PreloaderViewMediator::onRegister()
{
    // Held weakly so that onRemove() can reach the parent without keeping it alive.
    root_ = view().parent()->weak_from_this();
    view().parent()->setTouchEnabled(false);

    onBus(NavigationEvent::VIEW_IS_READY_FOR_TRANSITON, [this] { view().destroy(); });
    onBus(VLTEvent::HIDE_PRELOADER, [this] { view().destroy(); });
    onBus(VLTEvent::STAGE_RESIZE, [this] { view().onStageResize(); });

    Stage& stage = *view().stage();
    listen(stage, StageEvent::ORIENTATION_CHANGING, [](StageEvent& event) { event.preventDefault(); });
    // The empty handler swallows the keys.
    own(stage.claimKeys([](Key) {}));

    view().setPosition();
}

void PreloaderViewMediator::onRemove()
{
    if (const auto root = root_.lock()) {
        root->setTouchEnabled(true);
    }
}

} // namespace korvessa
