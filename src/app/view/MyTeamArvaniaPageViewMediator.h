#pragma once

#include "app/view/MyTeamArvaniaPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

/// Relays the preloader requests of the page and of its grid, which raises them without bubbling. The context
/// also takes them at the stage, and the first to hear one puts it on the bus.
class MyTeamArvaniaPageViewMediator : public PageMediator<MyTeamArvaniaPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        serveRemoteData(&MyTeamArvaniaPageView::setRemoteData);
        for (const auto type : {VLTEvent::SHOW_PRELOADER, VLTEvent::HIDE_PRELOADER}) {
            relay(type, Phase::Capture);
            relay(type);
        }
        view().addListeners();
    }
};

} // namespace korvessa
