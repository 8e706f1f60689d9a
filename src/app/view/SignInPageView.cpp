#include "app/view/SignInPageView.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "platform/controls/CoverWatch.h"
#include "platform/display/DisplayEvents.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {
namespace {

constexpr double kStatusMargin = 20; // pixels
constexpr double kStatusGap = 40;    // dp below the bar

} // namespace

SignInPageView::SignInPageView(QString network, WebViewShown shown)
    : network_(std::move(network)), webViewShown_(shown)
{
}

void SignInPageView::exit()
{
    if (webView_) {
        closeWebView();
        setStatus({});
        goBack();
    }
}

void SignInPageView::setStatus(const QString& text)
{
    VLTTextField::setText(*status_, densityStyle("settingsPageMessaging").text(text));
}

void SignInPageView::build()
{
    bar_ = wrapper().add<SubNavigationView>(network_);
    bar_->setBackButton(true);
    bar_->setBackButtonLabel("CANCEL");
    listen(bar_->backButton(), PointerEvent::RELEASE, [this] { exit(); });

    status_ = VLTTextField::addTo(wrapper(), {}, TextFieldOptions::wrapped(0));
    setStatus("Loading " + network_ + "...");
}

void SignInPageView::layOut()
{
    bar_->onStageResize();
    status_->setWidth(ScreenUtils::applicationWidth() - 2 * kStatusMargin);
    status_->moveTo(kStatusMargin, bar_->getViewportY() + dp(kStatusGap));
    placeWebView();
}

void SignInPageView::didEnter()
{
    webView_ = std::make_shared<NativeWebView>(*stage(), NativeWebView::Profile::SignIn);
    webView_->setViewPort(webViewPlace());
    mayShowWebView_ = webViewShown_ == WebViewShown::AtOnce;
    if (!mayShowWebView_) {
        // Heard before the sign-in's own listeners, so that the view shows where the page now wants it.
        whileShown(webView_->on(NativeWebViewEvent::COMPLETE, [this] {
            mayShowWebView_ = true;
            placeWebView();
        }));
    }
    whileShown(watchCover(*this, [view = webView_](bool isCovered) { view->setCovered(isCovered); }));
    startSignIn(webView_);
}

void SignInPageView::willLeave()
{
    closeWebView();
}

void SignInPageView::placeWebView()
{
    // Until its first page has loaded, the sign-in keeps the view hidden, and it shows then at the place
    // that the page has at that time.
    if (webView_ && mayShowWebView_) {
        webView_->setViewPort(webViewPlace());
    }
}

QRect SignInPageView::webViewPlace() const
{
    const int top = qRound(bar_->getViewportY());
    return {0, top, ScreenUtils::applicationWidth(), ScreenUtils::applicationHeight() - top};
}

void SignInPageView::closeWebView()
{
    if (const auto webView = std::exchange(webView_, nullptr)) {
        cancelSignIn(*webView);
        webView->dispose();
    }
}

} // namespace korvessa
