/*
 * Keeps the Facebook sign-in in memory, signed out at first. The flag and the user record are
 * independent: setting one leaves the other as it was.
 */
#pragma once

#include "app/model/facebook/IUserFacebookModel.h"

#include <utility>

namespace korvessa {

class UserFacebookModel final : public IUserFacebookModel {
public:
    UserFacebookVO& userFacebookVO() override { return user_; }
    void setUserFacebookVO(UserFacebookVO user) override { user_ = std::move(user); }

    bool isLoggedIn() const override { return loggedIn_; }
    void setIsLoggedIn(bool loggedIn) override { loggedIn_ = loggedIn; }

private:
    UserFacebookVO user_;
    bool loggedIn_ = false;
};

} // namespace korvessa
