/*
 * Ties the compose page to the application's events by extending the shared registration step.
 */
#pragma once

#include "app/view/PageMediator.h"
#include "app/view/SocialDetailsPageView.h"

namespace korvessa {

class SocialDetailsPageViewMediator : public PageMediator<SocialDetailsPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override;
};

} // namespace korvessa
