#pragma once

#include "app/model/listings/AthleteFilterModel.h"
#include "app/view/SearchPageView.h"

namespace korvessa {

class AthleteFilterButton;
class AthleteFilterSportDropdownButton;
class SportsDropdown;

/// The form of the athlete filter. Search writes every field of the filter and goes back to the listing;
/// the back button leaves the filter alone. The name and the sport start empty at every visit.
class AthleteSearchPageView : public SearchPageView {
public:
    AthleteSearchPageView();

    /// The filter that a search writes.
    const std::shared_ptr<AthleteFilterModel>& filterModel() const { return filter_; }
    void setFilterModel(std::shared_ptr<AthleteFilterModel> filter) { filter_ = std::move(filter); }
    /// Marks the option that stands for the filter model, and draws the picture that slides in.
    void setFilter();

private:
    void build() override;
    void layOut() override;
    void willLeave() override;

    std::shared_ptr<AthleteFilterButton> addOption(const QString& label, bool qualified, bool parasolara);
    void choose(bool qualified, bool parasolara);
    void layOutSportPicker();
    void layOutOptions(QPointF topLeft);
    void returnToListing();

    std::shared_ptr<AthleteFilterModel> filter_;
    AthleteFilterModel draft_; ///< the flags of the marked option
    std::shared_ptr<TextField> sportHeader_;
    std::shared_ptr<AthleteFilterSportDropdownButton> opener_;
    std::shared_ptr<SportsDropdown> dropdown_;
    QString shownSportId_; ///< the sport on the drop-down button; empty for all sports
    std::shared_ptr<TextField> optionsHeader_;
    std::shared_ptr<Sprite> options_;
    std::shared_ptr<AthleteFilterButton> qualified_;
    std::shared_ptr<AthleteFilterButton> solara_;
    std::shared_ptr<AthleteFilterButton> parasolara_;
};

} // namespace korvessa
