#pragma once

#include "app/view/MyTeamArvaniaPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

class MyTeamArvaniaPageViewMediator : public PageMediator<MyTeamArvaniaPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        serveRemoteData(&MyTeamArvaniaPageView::setRemoteData);
        view().addListeners();
    }
};

} // namespace korvessa
