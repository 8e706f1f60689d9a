#pragma once

#include "app/view/GamesListingPageView.h"
#include "app/view/PageMediator.h"
#include "app/view/components/listings/FlickWatch.h"

#include <optional>

namespace korvessa {

struct AthleteFilterModel;
class TextField;

/// The stored athletes who pass the athlete filter. It pushes the athlete search and the event schedule,
/// and applies the filter again when it comes back.
class AthleteListingPageView : public GamesListingPageView {
public:
    AthleteListingPageView();

private:
    void build() override;
    void didEnter() override;
    void willLeave() override { flicks_.reset(); }
    bool isParasolara() const override;
    void chooseGames(bool isParasolara) override;
    void fillList() override;
    double layOutContent() override;
    double dotsMargin() const override;

    double layOutPhoneContent();
    double layOutTabletContent();

    std::shared_ptr<AthleteFilterModel> filter_;
    QString dateText_;
    std::shared_ptr<TextField> intro_;
    std::shared_ptr<Sprite> searchButton_;
    std::shared_ptr<Sprite> calendarButton_;
    std::optional<FlickWatch> flicks_;
};

using AthleteListingPageViewMediator = PageMediator<AthleteListingPageView>;

} // namespace korvessa
