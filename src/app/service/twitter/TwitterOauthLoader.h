#pragma once

#include "platform/events/Owner.h"

#include <QRect>
#include <QUrl>

#include <memory>

namespace korvessa {

class NativeWebView;

/// How the authorisation in a `TwitterOauthLoader` has ended.
struct TwitterOauthEvent : EventOf<TwitterOauthEvent> {
    /// A PIN has been read, though perhaps an empty one.
    static constexpr Type SHOW_PIN{"SHOW_PIN"};
    /// The user has left the authorisation pages, or they show no PIN.
    static constexpr Type CANCEL_AUTH{"CANCEL_AUTH"};
    /// The authorisation page could not be loaded.
    static constexpr Type LOAD_FAILED{"LOAD_FAILED"};

    using EventOf::EventOf;
};

/// Shows Twitter's authorisation pages in a web view and reads the PIN out of the last of them.
/// It hides the view until a page has loaded, and closes itself before its one `TwitterOauthEvent`.
class TwitterOauthLoader final : public EventDispatcher, private Owner {
public:
    explicit TwitterOauthLoader(std::shared_ptr<NativeWebView> webView);
    ~TwitterOauthLoader() override;

    void load(const QString& address);

    /// Stops watching and disposes of the web view. Closing twice is harmless.
    void destroy();

    const QString& pin() const { return pin_; }

private:
    void onFirstLoad();
    void onLocationChange(const QUrl& location);
    void scheduleRead();
    void onMarkup(const QString& markup);
    void closeWith(TwitterOauthEvent::Type outcome);

    std::shared_ptr<NativeWebView> webView_;
    QRect viewPort_;
    Subscriptions untilFirstLoad_;
    int rereads_ = 0;
    QString pin_;
};

} // namespace korvessa
