#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace korvessa {

/// Asks for a video to be played. It never bubbles.
struct VideoEvent : EventOf<VideoEvent> {
    static constexpr Type PLAY_VIDEO{"PLAY_VIDEO"};

    VideoEvent(QString videoTitle, QString address)
        : EventOf(PLAY_VIDEO), title(std::move(videoTitle)), path(std::move(address))
    {
    }

    QString title; ///< names the page view
    QString path;
};

} // namespace korvessa
