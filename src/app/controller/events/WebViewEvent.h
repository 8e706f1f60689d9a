#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace korvessa {

/// Asks for a web page to be shown over the app. It never bubbles.
struct WebViewEvent : EventOf<WebViewEvent> {
    static constexpr Type LOAD_WEB_VIEW{"LOAD_WEB_VIEW"};

    explicit WebViewEvent(QString address) : EventOf(LOAD_WEB_VIEW), path(std::move(address)) {}

    QString path;
};

} // namespace korvessa
