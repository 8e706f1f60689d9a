#pragma once

#include <QString>

namespace korvessa {

class IUserFacebookInitService {
public:
    virtual ~IUserFacebookInitService() = default;

    /// Takes over the sign-in of an earlier run, if there is one.
    /// Ends, whatever happens, in `UserFacebookEvent::INIT_COMPLETE` on the bus.
    virtual void init(const QString& appId) = 0;
};

} // namespace korvessa
