#pragma once

#include "platform/events/Event.h"
#include "platform/io/Xml.h"

namespace korvessa {

/// Announces the configuration document that this run uses.
struct ApplicationConfigEvent : EventOf<ApplicationConfigEvent> {
    static constexpr Type APPLICATION_CONFIG_READY{"APPLICATION_CONFIG_READY"};

    /// Without a document, `configXML` is an empty element, in which every value reads as the empty text.
    explicit ApplicationConfigEvent(Type type, XmlElement document = {})
        : EventOf(type), configXML(std::move(document))
    {
    }

    XmlElement configXML; ///< the root, `application`
};

} // namespace korvessa
