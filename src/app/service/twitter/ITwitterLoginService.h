#pragma once

#include <memory>

namespace korvessa {

class NativeWebView;

class ITwitterLoginService {
public:
    virtual ~ITwitterLoginService() = default;

    /// Runs one sign-in in the web view, which it hides until there is a page to show and disposes of when
    /// it is done with it. Ends in `LOGGED_IN` or `TWITTER_ACCESS_ERROR` of `UserTwitterEvent` on the bus, or
    /// silently when `CANCEL` is dispatched on the web view.
    virtual void login(std::shared_ptr<NativeWebView> webView) = 0;
};

} // namespace korvessa
