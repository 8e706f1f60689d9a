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

using SportsListingPageViewMediator = PageMediator<SportsListingPageView>;

} // namespace korvessa
