#pragma once

#include "app/view/LandingPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

/// Gives the landing page the shared archive drawer, and takes what its tiles and cards ask for to the bus.
class LandingPageViewMediator : public PageMediator<LandingPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override;
};

} // namespace korvessa
