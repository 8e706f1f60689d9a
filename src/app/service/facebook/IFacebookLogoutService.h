#pragma once

namespace korvessa {

class IFacebookLogoutService {
public:
    virtual ~IFacebookLogoutService() = default;

    /// Forgets the sign-in, here and in storage, and dispatches `UserFacebookEvent::LOGGED_OUT`.
    virtual void logoutUser() = 0;
};

} // namespace korvessa
