/*
 * Starts the splash page's trivia on registration, then passes the text of each `UPDATE` event on
 * the bus to the page, which shows it beside its spinner.
 */
#pragma once

#include "app/controller/events/SplashScreenEvent.h"
#include "app/view/PageMediator.h"
#include "app/view/SplashScreenView.h"

namespace korvessa {

class SplashScreenViewMediator : public PageMediator<SplashScreenView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        view().modelReady();
        onBus(SplashScreenEvent::UPDATE,
              [this](const SplashScreenEvent& event) { view().updateMessage(event.message); });
    }
};

} // namespace korvessa
