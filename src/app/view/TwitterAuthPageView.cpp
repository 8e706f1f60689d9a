/*
 * Supplies the Twitter side of the sign-in page: it raises the log-in with the web view and the
 * stage, and cancels through an event dispatched on the web view itself.
 */
#include "app/view/TwitterAuthPageView.h"

#include "app/controller/events/UserTwitterEvent.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {

TwitterAuthPageView::TwitterAuthPageView() : SignInPageView("Twitter", WebViewShown::OnFirstLoad) {}

void TwitterAuthPageView::showAccessError()
{
    setStatus("We're sorry. There was an error accessing Twitter");
}

void TwitterAuthPageView::startSignIn(const std::shared_ptr<NativeWebView>& webView)
{
    dispatch(UserTwitterEvent(UserTwitterEvent::LOG_IN, false, webView, stage()));
}

void TwitterAuthPageView::cancelSignIn(NativeWebView& webView)
{
    webView.dispatch(UserTwitterEvent(UserTwitterEvent::CANCEL));
}

} // namespace korvessa
