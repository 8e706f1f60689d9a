#pragma once

#include <QStringList>

#include <memory>

namespace korvessa {

class NativeWebView;

class IFacebookLoginService {
public:
    virtual ~IFacebookLoginService() = default;

    /// Runs one sign-in, of up to four attempts, in the web view, and disposes of the view afterwards.
    /// Ends in `UserFacebookEvent::LOGGED_IN` on the bus, or silently when `CANCEL` is dispatched on the
    /// view.
    virtual void loginUser(std::shared_ptr<NativeWebView> webView, const QStringList& permissions) = 0;
};

} // namespace korvessa
