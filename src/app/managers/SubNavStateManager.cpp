/*
 * Does all its work in the constructor and has no fields, so the bar alone holds the outcome.
 */
#include "app/managers/SubNavStateManager.h"

#include "app/view/components/subnav/SubNavButtons.h"
#include "app/view/components/subnav/SubNavigationView.h"

namespace korvessa {

SubNavStateManager::SubNavStateManager(SubNavigationView& bar, ApplicationStates state, bool isFavourite)
{
    bar.setState(state);
    switch (state) {
    case ApplicationStates::ARTICLE_DETAILS:
        bar.setFavBtn(std::make_shared<FavoriteBtn>());
        // The button is read back from the bar, so it has to be set there first.
        bar.favBtn()->setFavorite(isFavourite);
        bar.addButton(std::make_shared<SearchBtn>());
        bar.addButton(std::make_shared<TwitterShareBtn>());
        bar.addButton(std::make_shared<FacebookShareBtn>());
        bar.setTitle({});
        break;
    case ApplicationStates::ATHLETE_DETAILS:
        bar.addButton(std::make_shared<SearchBtn>());
        bar.setTitle("Team Arvania 2012");
        break;
    case ApplicationStates::SPORTS_DETAILS:
        bar.addButton(std::make_shared<SearchBtn>());
        bar.setTitle("Sports");
        break;
    // Nothing is cleared here: the bar keeps the buttons and title it already has.
    default:
        break;
    }
}

} // namespace korvessa
