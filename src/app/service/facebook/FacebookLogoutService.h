/*
 * Declares the bus-aware service that ends the user's Facebook session.
 */
#pragma once

#include "app/service/facebook/IFacebookLogoutService.h"
#include "platform/mvc/Actor.h"

namespace korvessa {

class FacebookLogoutService final : public Actor, public IFacebookLogoutService {
public:
    using Actor::Actor;

    void logoutUser(const QString& appSiteUrl) override;
};

} // namespace korvessa
