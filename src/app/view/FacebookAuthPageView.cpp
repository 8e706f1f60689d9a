/*
 * Supplies the Facebook part of a sign-in page: one event hands out the web view and the stage to
 * start a login, another calls it off.
 */
#include "app/view/FacebookAuthPageView.h"

#include "app/controller/events/UserFacebookEvent.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {

FacebookAuthPageView::FacebookAuthPageView() : SignInPageView("Facebook") {}

void FacebookAuthPageView::startSignIn(const std::shared_ptr<NativeWebView>& webView)
{
    dispatch(UserFacebookEvent(UserFacebookEvent::LOG_IN, false, webView, stage()));
}

void FacebookAuthPageView::cancelSignIn(NativeWebView& webView)
{
    // Dispatched on the web view, not the page, so it is heard by whoever listens to the view that
    // LOG_IN handed out.
    webView.dispatch(UserFacebookEvent(UserFacebookEvent::CANCEL));
}

} // namespace korvessa
