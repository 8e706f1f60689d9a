#pragma once

#include "app/view/GamesListingPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

class TextField;

/// The sports of one of the two Games, by name. It comes back with the Games and the page last shown.
class SportsListingPageView : public GamesListingPageView {
public:
    SportsListingPageView();

private:
    void didEnter() override;
    bool isParasolara() const override;
    void chooseGames(bool isParasolara) override;
    void fillList() override;
    double layOutContent() override;

    std::shared_ptr<TextField> subTitle_;
};

/// Also relays the requests of the tiles, which do not bubble, on their way down.
class SportsListingPageViewMediator : public PageMediator<SportsListingPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        relay(NavigationEvent::REQUEST_PAGE, Phase::Capture);
    }
};

} // namespace korvessa
