/*
 * Keeps the state of the Twitter sign-in in memory. The setters are independent: clearing the
 * token leaves the flag, the user and the consumer as they were, so a change of sign-in has to set
 * each part that it affects.
 */
#pragma once

#include "app/model/twitter/IUserTwitterModel.h"

#include <utility>

namespace korvessa {

class UserTwitterModel final : public IUserTwitterModel {
public:
    // Changes made through this reference alter the stored record at once.
    UserTwitterVO& userTwitterVO() override { return user_; }
    void setUserTwitterVO(UserTwitterVO user) override { user_ = std::move(user); }

    bool isLoggedIn() const override { return loggedIn_; }
    void setIsLoggedIn(bool loggedIn) override { loggedIn_ = loggedIn; }

    std::optional<OAuthCredentials> accessToken() const override { return accessToken_; }
    void setAccessToken(std::optional<OAuthCredentials> token) override { accessToken_ = std::move(token); }

    OAuthCredentials consumer() const override { return consumer_; }
    void setConsumer(OAuthCredentials consumer) override { consumer_ = std::move(consumer); }

    QString API_URL() const override { return apiUrl_; }
    void setAPI_URL(QString url) override { apiUrl_ = std::move(url); }

private:
    UserTwitterVO user_;
    bool loggedIn_ = false;
    std::optional<OAuthCredentials> accessToken_;
    OAuthCredentials consumer_;
    // Empty until `setAPI_URL` is called.
    QString apiUrl_;
};

} // namespace korvessa
