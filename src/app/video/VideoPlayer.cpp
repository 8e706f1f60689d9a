#include "app/video/VideoPlayer.h"

#include "platform/display/Stage.h"
#include "platform/io/WebAddress.h"
#include "platform/native/System.h"

namespace korvessa {

void VideoPlayer::playVideo(const QString& videoPath)
{
    if (!WebAddress::isWeb(videoPath)) {
        close();
    } else if (stage()->device().isIos()) {
        open("CLOSE VIDEO", 1);
        showNativeView();
        nativeView().loadURL(QUrl(videoPath));
    } else {
        dropBackButton();
        System::openAddress(videoPath);
        close();
    }
}

} // namespace korvessa
