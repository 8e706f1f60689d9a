/*
 * Pairs each view of a mapped class that enters the stage with a new mediator, found again by the
 * view's address when it leaves.
 */
#include "platform/mvc/MediatorMap.h"

#include "platform/display/Stage.h"
#include "platform/mvc/Mediator.h"

namespace korvessa {

void MediatorMap::watch(Stage& stage)
{
    watching_ +=
        stage.on(StageEvent::OBJECT_ADDED, [this](StageEvent& event) { createMediator(*event.object); });
    watching_ +=
        stage.on(StageEvent::OBJECT_REMOVED, [this](StageEvent& event) { removeMediator(*event.object); });
}

void MediatorMap::createMediator(DisplayObject& view)
{
    const auto factory = factories_.find(typeid(view));
    if (factory != factories_.end()) {
        const auto mediator = factory->second(context_, view);
        mediators_[&view] = mediator;
        mediator->onRegister();
    }
}

void MediatorMap::removeMediator(DisplayObject& view)
{
    if (auto entry = mediators_.extract(&view)) {
        const auto mediator = std::move(entry.mapped());
        // The view may have left because of one of the mediator's own handlers, so the object must
        // last beyond this call.
        Turn::keepAlive(mediator);
        mediator->cancelOwned();
        mediator->onRemove();
    }
}

} // namespace korvessa
