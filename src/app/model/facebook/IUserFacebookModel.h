#pragma once

#include "app/model/facebook/UserFacebookVO.h"

namespace korvessa {

/// The Facebook sign-in.
class IUserFacebookModel {
public:
    virtual ~IUserFacebookModel() = default;

    virtual UserFacebookVO& userFacebookVO() = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void setIsLoggedIn(bool loggedIn) = 0;
};

} // namespace korvessa
