#pragma once

#include "app/service/twitter/ITwitterLogoutService.h"
#include "platform/mvc/Actor.h"

namespace korvessa {

class TwitterLogoutService final : public Actor, public ITwitterLogoutService {
public:
    using Actor::Actor;

    void logout() override;
};

} // namespace korvessa
