#include "app/service/twitter/TwitterOauthLoader.h"

#include "platform/io/Settings.h"
#include "platform/motion/Clock.h"
#include "platform/native/NativeWebView.h"

#include <algorithm>

namespace korvessa {
namespace {

constexpr Duration kReadDelay = 1000ms;
constexpr int kMostRereads = 2;
constexpr auto kAuthorizePath = "/oauth/authorize";
constexpr auto kRevokeText = "You must log in to your Twitter account to revoke access to an application";
constexpr auto kWrongPasswordText = "Invalid user name or password";

bool isAuthorisationPage(const QUrl& location)
{
    const QString domain = Settings::current().twitter.domain.toLower();
    const bool isTwitter = location.host() == domain || location.host().endsWith('.' + domain);
    return isTwitter && location.path().startsWith(kAuthorizePath);
}

/// The content of the first code element or, when there is none, the first few characters of the text.
QString pinCandidate(const QString& markup)
{
    const QLatin1String opening("<code>");
    const auto within = [&markup](qsizetype position) {
        return std::clamp<qsizetype>(position, 0, markup.size());
    };
    const qsizetype start = within(markup.indexOf(opening) + opening.size());
    const qsizetype end = within(markup.indexOf("</code>"));
    return markup.sliced(std::min(start, end), std::abs(end - start));
}

} // namespace

TwitterOauthLoader::TwitterOauthLoader(std::shared_ptr<NativeWebView> webView)
    : webView_(std::move(webView)), viewPort_(webView_->viewPort())
{
    webView_->setViewPort({});
}

TwitterOauthLoader::~TwitterOauthLoader()
{
    destroy();
}

void TwitterOauthLoader::load(const QString& address)
{
    untilFirstLoad_ += webView_->on(NativeWebViewEvent::COMPLETE, [this] { onFirstLoad(); });
    untilFirstLoad_ +=
        webView_->on(NativeWebViewEvent::FAILED, [this] { closeWith(TwitterOauthEvent::LOAD_FAILED); });
    listen(*webView_, NativeWebViewEvent::LOCATION_CHANGE,
           [this](const NativeWebViewEvent& event) { onLocationChange(event.location); });
    webView_->loadURL(QUrl(address));
}

void TwitterOauthLoader::destroy()
{
    untilFirstLoad_.clear();
    cancelOwned();
    webView_->dispose();
}

void TwitterOauthLoader::onFirstLoad()
{
    untilFirstLoad_.clear();
    // A turn of the screen in the meantime has given the view a newer place.
    if (webView_->viewPort().isEmpty()) {
        webView_->setViewPort(viewPort_);
    }
}

void TwitterOauthLoader::onLocationChange(const QUrl& location)
{
    // The form itself is asked for with the token; its answer comes without.
    if (!isAuthorisationPage(location)) {
        closeWith(TwitterOauthEvent::CANCEL_AUTH);
    } else if (!location.query().startsWith("oauth_token=")) {
        scheduleRead();
    }
}

void TwitterOauthLoader::scheduleRead()
{
    own(Clock::after(kReadDelay, [this] {
        webView_->runScript("document.title=document.documentElement.innerHTML;");
        // The view gives no answer once it is disposed of, which it is before this object ends.
        webView_->readTitle([this](const QString& title) { onMarkup(title); });
    }));
}

void TwitterOauthLoader::onMarkup(const QString& markup)
{
    const QString candidate = pinCandidate(markup);
    if (!candidate.startsWith('<') && !candidate.startsWith("Twitt")) {
        pin_ = candidate;
        closeWith(TwitterOauthEvent::SHOW_PIN);
    } else if (markup.contains(kRevokeText)) {
        closeWith(TwitterOauthEvent::CANCEL_AUTH);
    } else if (markup.contains(kWrongPasswordText)) {
        rereads_ = std::max(0, rereads_ - 1);
    } else if (rereads_ < kMostRereads) {
        ++rereads_;
        scheduleRead();
    } else {
        closeWith(TwitterOauthEvent::CANCEL_AUTH);
    }
}

void TwitterOauthLoader::closeWith(TwitterOauthEvent::Type outcome)
{
    destroy();
    dispatch(TwitterOauthEvent(outcome));
}

} // namespace korvessa
