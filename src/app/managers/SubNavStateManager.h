#pragma once

#include "app/model/ApplicationStates.h"

namespace korvessa {

class SubNavigationView;

/// Fills a page's bar for its state when it is made: the three details states get their buttons and titles,
/// the article page also its favourite button, marked when `isFavourite`; any other state only the state.
/// It keeps nothing of the bar, which goes with its page.
class SubNavStateManager {
public:
    SubNavStateManager(SubNavigationView& bar, ApplicationStates state, bool isFavourite = false);
};

} // namespace korvessa
