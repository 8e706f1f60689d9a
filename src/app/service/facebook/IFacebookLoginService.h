#pragma once

#include <QStringList>

#include <memory>

namespace korvessa {

class NativeWebView;
class Stage;

class IFacebookLoginService {
public:
    virtual ~IFacebookLoginService() = default;

    /// Runs one sign-in, of up to four attempts, on the stage in the web view, and disposes of the view
    /// afterwards. Ends in `UserFacebookEvent::LOGGED_IN` on the bus, or silently when `CANCEL` is dispatched
    /// on the view.
    virtual void loginUser(Stage* stage, std::shared_ptr<NativeWebView> webView,
                           const QStringList& permissions) = 0;
};

} // namespace korvessa
