#pragma once

#include "app/externalwebview/WebOverlay.h"

namespace korvessa {

/// Plays a video. Its host makes it with the stage, sets `videoPath` and the back button, adds it on top,
/// and calls `setStage` and then `playVideo`, once each. On iOS the video plays in the overlay, below a white
/// header, until that is closed. Elsewhere the address goes to the system and the player removes itself at
/// once, as it does on every system, with nothing played, when the address is not http or https.
class VideoPlayer : public WebOverlay {
public:
    explicit VideoPlayer(Stage& stage);

    const QString& videoPath() const { return videoPath_; }
    void setVideoPath(const QString& path) { videoPath_ = path; }

    /// On iOS: draws the header, `headerHeight` high at `x`, with the unscaled close button, and shows the
    /// native view at once in (x, header height, width, height). Elsewhere it only lets go of the button.
    void setStage(int x, int headerHeight, int width, int height);
    void playVideo();

private:
    bool isIos_;
    QString videoPath_;
};

} // namespace korvessa
