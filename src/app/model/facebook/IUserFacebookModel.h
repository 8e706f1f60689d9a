#pragma once

#include "app/model/facebook/UserFacebookVO.h"

namespace korvessa {

/// The Facebook sign-in.
class IUserFacebookModel {
public:
    virtual ~IUserFacebookModel() = default;

    /// The signed-in user, made empty with the model. Setting it copies the fields in; the record stays the
    /// one that the services fill.
    virtual UserFacebookVO& userFacebookVO() = 0;
    virtual void setUserFacebookVO(UserFacebookVO user) = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void setIsLoggedIn(bool loggedIn) = 0;
};

} // namespace korvessa
