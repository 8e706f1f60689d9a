#pragma once

#include "app/view/components/mainnav/NavigationView.h"
#include "platform/mvc/Mediator.h"

namespace korvessa {

/// Tells the main menu of every page that is made ready, and relays what the menu asks for.
class NavigationViewMediator : public Mediator<NavigationView> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
};

} // namespace korvessa
