/*
 * Splits playing by platform: on iOS `setStage` opens the overlay that `playVideo` then loads, and
 * elsewhere the system gets the address.
 */
#include "app/video/VideoPlayer.h"

#include "platform/display/Stage.h"
#include "platform/io/WebAddress.h"
#include "platform/native/System.h"

namespace korvessa {

VideoPlayer::VideoPlayer(Stage& stage) : WebOverlay(stage), isIos_(stage.device().isIos()) {}

void VideoPlayer::setStage(int x, int headerHeight, int width, int height)
{
    if (isIos_) {
        open({x, headerHeight, width, height}, Backdrop::HeaderOnly, "CLOSE VIDEO", 1);
        showNativeView();
    } else {
        dropBackButton();
    }
}

void VideoPlayer::playVideo()
{
    // This test comes first, so an empty path also just closes the player, on iOS after the
    // overlay was opened.
    if (!WebAddress::isWeb(videoPath_)) {
        close();
    } else if (isIos_) {
        nativeView().loadURL(QUrl(videoPath_));
    } else {
        System::openAddress(videoPath_);
        close();
    }
}

} // namespace korvessa
