#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace korvessa {

/// Where the parts of an app meet: the shared bus, the injector, the command map and the mediator map.
/// It outlives every actor that it makes; commands and mediators end before the injector's objects do.
class Context {
public:
    Context() = default;
    virtual ~Context() = default;

    EventDispatcher& bus() { return bus_; }
    Injector& injector() { return injector_; }
    CommandMap& commandMap() { return commandMap_; }
    MediatorMap& mediatorMap() { return mediatorMap_; }

private:
    EventDispatcher bus_;
    Injector injector_{*this};
    CommandMap commandMap_{*this};
    MediatorMap mediatorMap_{*this};
};

} // namespace korvessa
