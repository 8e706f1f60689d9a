#pragma once

#include "app/view/PageMediator.h"
#include "app/view/TwitterAuthPageView.h"

namespace korvessa {

/// Leaves the page when the sign-in is over, whether the user has agreed or not.
class TwitterAuthPageViewMediator final : public PageMediator<TwitterAuthPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override;
};

} // namespace korvessa
