#pragma once

#include "app/view/FacebookAuthPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

/// Leaves the page once the user is signed in; after a failed sign-in the page stays.
class FacebookAuthPageViewMediator final : public PageMediator<FacebookAuthPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override;
};

} // namespace korvessa
