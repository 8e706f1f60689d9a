#pragma once

namespace korvessa {

class ITwitterLogoutService {
public:
    virtual ~ITwitterLogoutService() = default;

    /// Forgets the sign-in, here and in storage, and dispatches `UserTwitterEvent::LOGGED_OUT`.
    virtual void logout() = 0;
};

} // namespace korvessa
