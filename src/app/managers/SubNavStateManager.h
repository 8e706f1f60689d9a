#pragma once

#include "app/model/ApplicationStates.h"

namespace korvessa {

class SubNavigationView;

namespace SubNavStateManager {

/// Gives `bar` the state and, for the three details states, the buttons and the title that go with it.
void fill(SubNavigationView& bar, ApplicationStates state, bool isFavorite = false);

} // namespace SubNavStateManager
} // namespace korvessa
