#pragma once

#include "app/view/components/search/SearchForm.h"

namespace korvessa {

class TextField;

/// Opens a `SportsDropdown`. It takes touches as one piece and does nothing by itself.
class AthleteFilterSportDropdownButton : public Sprite {
public:
    /// The width of the button, in dp.
    static constexpr double TABLET_WIDTH = SearchForm::TABLET_WIDTH;
    static constexpr double PHONE_WIDTH = SearchForm::PHONE_WIDTH;

    /// Without a button it is an unseen area with only the arrow, to lay over a title.
    explicit AthleteFilterSportDropdownButton(bool hasButton = true);

    /// Only for an opener with a button. A label that would reach the arrow is cut.
    void setLabel(const QString& label);

private:
    std::shared_ptr<TextField> label_;
    double labelRoom_ = 0;
};

} // namespace korvessa
