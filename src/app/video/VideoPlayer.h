#pragma once

#include "app/externalwebview/WebOverlay.h"

namespace korvessa {

/// Plays a video: `root.add<VideoPlayer>(stage)->playVideo(address)`.
class VideoPlayer : public WebOverlay {
public:
    explicit VideoPlayer(Stage& stage) : WebOverlay(stage) {}

    /// To be called once, on the stage. On iOS the video plays in the overlay until that is closed.
    /// Elsewhere the address goes to the system and the player removes itself at once, as it does on every
    /// system, with nothing played, when the address is not http or https.
    void playVideo(const QString& videoPath);
};

} // namespace korvessa
