#pragma once

#include <QString>

namespace korvessa {

class IFacebookLogoutService {
public:
    virtual ~IFacebookLogoutService() = default;

    /// Signs out of Facebook, handing over the app's site address. Once Facebook has answered, the model is
    /// signed out and its user's fields are cleared, and `UserFacebookEvent::LOGGED_OUT` follows.
    virtual void logoutUser(const QString& appSiteUrl) = 0;
};

} // namespace korvessa
