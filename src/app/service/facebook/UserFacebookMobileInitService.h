#pragma once

#include "app/service/facebook/IUserFacebookInitService.h"
#include "platform/mvc/Actor.h"

namespace korvessa {

class UserFacebookMobileInitService final : public Actor, public IUserFacebookInitService {
public:
    using Actor::Actor;

    void init(const QString& appId) override;
};

} // namespace korvessa
