#pragma once

#include "app/view/components/BackButton.h"
#include "platform/events/Event.h"

#include <QString>

namespace korvessa {

/// Asks for a video to be played. It never bubbles.
struct VideoEvent : EventOf<VideoEvent> {
    static constexpr Type PLAY_VIDEO{"PLAY_VIDEO"};

    /// Unless the sender hands over a button of its own, a new one is made where the event is.
    VideoEvent(QString videoTitle, QString address,
               std::shared_ptr<BackButton> button = std::make_shared<BackButton>())
        : EventOf(PLAY_VIDEO),
          title(std::move(videoTitle)),
          path(std::move(address)),
          backButton(std::move(button))
    {
    }
    VideoEvent(Type type, QString videoTitle, QString address, std::shared_ptr<BackButton> button)
        : EventOf(type), title(std::move(videoTitle)), path(std::move(address)), backButton(std::move(button))
    {
    }

    QString title; ///< names the page view
    QString path;
    /// The sender's button, which the player shows, relabelled, where it plays in the app; copies share it.
    std::shared_ptr<BackButton> backButton;
};

} // namespace korvessa
