#pragma once

#include "app/view/GamesListingPageView.h"
#include "app/view/PageMediator.h"
#include "app/view/components/listings/FlickWatch.h"

#include <optional>

namespace korvessa {

class AthleteListingCollectionView;
class ForwardButton;
struct AthleteFilterModel;
struct NGB;
class TextField;

/// The stored athletes who pass the athlete filter. It pushes the athlete search and the event schedule,
/// and applies the filter again when it comes back.
class AthleteListingPageView : public GamesListingPageView {
public:
    AthleteListingPageView();

    /// Item 0 is every stored athlete, and item 1 the athlete filter, which the page keeps.
    void setData(PageDataPtr data) override;

    /// Writes `text` on the button that opens the athlete search, which keeps its width.
    void setSearchButtonLabel(const QString& text);

private:
    void build() override;
    void didEnter() override;
    void willLeave() override;
    bool isParasolara() const override;
    void chooseGames(bool isParasolara) override;
    void fillList() override;
    double layOutContent() override;
    double dotsMargin() const override;

    AthleteListingCollectionView& athletes() const;
    /// Every sport with only its title, id and Games, by title.
    static QList<NGB> sportsToSearch();
    double layOutPhoneContent();
    double layOutTabletContent();

    std::shared_ptr<AthleteFilterModel> filter_;
    QString dateText_;
    std::shared_ptr<TextField> intro_;
    std::shared_ptr<ForwardButton> searchButton_;
    std::shared_ptr<Sprite> calendarButton_;
    std::optional<FlickWatch> flicks_;
};

using AthleteListingPageViewMediator = PageMediator<AthleteListingPageView>;

} // namespace korvessa
