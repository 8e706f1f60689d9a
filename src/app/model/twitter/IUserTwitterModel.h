#pragma once

#include "app/model/twitter/UserTwitterVO.h"
#include "platform/online/OAuth.h"

#include <optional>

namespace korvessa {

/// The Twitter sign-in, and everything that a signed post needs.
class IUserTwitterModel {
public:
    virtual ~IUserTwitterModel() = default;

    /// The signed-in user, made empty with the model. Setting it copies the fields in; the record stays the
    /// one that the services fill.
    virtual UserTwitterVO& userTwitterVO() = 0;
    virtual void setUserTwitterVO(UserTwitterVO user) = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void setIsLoggedIn(bool loggedIn) = 0;

    /// Nothing while signed out.
    virtual std::optional<OAuthCredentials> accessToken() const = 0;
    virtual void setAccessToken(std::optional<OAuthCredentials> token) = 0;

    /// Empty until the first sign-in or restore; signing out keeps it.
    virtual OAuthCredentials consumer() const = 0;
    virtual void setConsumer(OAuthCredentials consumer) = 0;

    /// The origin of the REST interface.
    virtual QString API_URL() const = 0;
    virtual void setAPI_URL(QString url) = 0;
};

} // namespace korvessa
