/*
 * Hands the search page the shared athlete filter once it is registered.
 */
#pragma once

#include "app/view/AthleteSearchPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

class AthleteSearchPageViewMediator : public PageMediator<AthleteSearchPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        // The model goes in first, because `setFilter` reads its flags at once.
        view().setFilterModel(injector().share<AthleteFilterModel>());
        view().setFilter();
    }
};

} // namespace korvessa
