#pragma once

#include "app/view/components/search/SearchForm.h"

namespace korvessa {

/// The box with the magnifying glass that lies under a search page's native text input.
class SearchInputField : public Sprite {
public:
    /// The width of the box, in dp.
    static constexpr double TABLET_WIDTH = SearchForm::TABLET_WIDTH;
    static constexpr double PHONE_WIDTH = SearchForm::PHONE_WIDTH;

    SearchInputField()
    {
        constexpr double kHeight = 32;
        SearchForm::drawBox(*this, kHeight);
        SearchForm::addEndMark(*this, "AthleteFilterSearch");
    }
};

} // namespace korvessa
