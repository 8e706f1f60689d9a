#include "app/externalwebview/WebView.h"

#include "app/controller/events/VLTEvent.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Stage.h"

namespace korvessa {

void WebView::setStage(int x, int headerHeight, int width, int height)
{
    open({x, headerHeight, width, height}, Backdrop::WholeStage, "CLOSE", ScreenUtils::dpiScale());
    // Claimed before the preloader claims them, so that a key can close a page that is still loading.
    own(stage()->claimKeys([this](Key) { onKey(); }));
}

void WebView::load()
{
    // The page is shown at the screen's density, as every later one is: no script shrinks the first.
    loading_ += nativeView().on(NativeWebViewEvent::COMPLETE, [this] {
        endLoading();
        showNativeView();
    });
    loading_ += nativeView().on(NativeWebViewEvent::FAILED, [this] {
        endLoading();
        showFailure("We're sorry. This page could not be loaded.");
    });
    dispatch(VLTEvent(VLTEvent::SHOW_PRELOADER));
    nativeView().loadURL(QUrl(url_));
}

void WebView::close()
{
    endLoading();
    WebOverlay::close();
}

void WebView::onKey()
{
    if (nativeView().isHistoryBackEnabled()) {
        nativeView().historyBack();
    } else {
        close();
    }
}

void WebView::endLoading()
{
    if (!loading_.isEmpty()) {
        loading_.clear();
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
    }
}

} // namespace korvessa
