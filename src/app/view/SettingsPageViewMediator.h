/*
 * Feeds the settings page its login states and reset action, and relays its rows' events.
 */
#pragma once

#include "app/view/PageMediator.h"
#include "app/view/SettingsPageView.h"

namespace korvessa {

class SettingsPageViewMediator final : public PageMediator<SettingsPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override;
};

} // namespace korvessa
