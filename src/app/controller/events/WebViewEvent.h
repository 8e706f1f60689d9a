#pragma once

#include "app/view/components/BackButton.h"
#include "platform/events/Event.h"

#include <QString>

namespace korvessa {

/// Asks for a web page to be shown over the app. It never bubbles.
struct WebViewEvent : EventOf<WebViewEvent> {
    static constexpr Type LOAD_WEB_VIEW{"LOAD_WEB_VIEW"};

    /// Unless the sender hands over a button of its own, a new one is made where the event is.
    explicit WebViewEvent(QString address,
                          std::shared_ptr<BackButton> button = std::make_shared<BackButton>())
        : EventOf(LOAD_WEB_VIEW), path(std::move(address)), backButton(std::move(button))
    {
    }
    WebViewEvent(Type type, QString address, std::shared_ptr<BackButton> button)
        : EventOf(type), path(std::move(address)), backButton(std::move(button))
    {
    }

    QString path;
    /// The sender's button, which the overlay relabels and shows in its header; copies share it.
    std::shared_ptr<BackButton> backButton;
};

} // namespace korvessa
