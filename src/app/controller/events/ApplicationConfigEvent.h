#pragma once

#include "platform/events/Event.h"
#include "platform/io/Xml.h"

namespace korvessa {

/// Announces the configuration document that this run uses.
struct ApplicationConfigEvent : EventOf<ApplicationConfigEvent> {
    static constexpr Type APPLICATION_CONFIG_READY{"APPLICATION_CONFIG_READY"};

    explicit ApplicationConfigEvent(XmlElement root)
        : EventOf(APPLICATION_CONFIG_READY), configXML(std::move(root))
    {
    }

    XmlElement configXML; ///< the root, `application`
};

} // namespace korvessa
