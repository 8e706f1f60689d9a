#pragma once

#include "app/view/components/details/DetailsPageSubContentComponent.h"
#include "content/vo/Article.h"

namespace korvessa {

/// The six places of the related-content panel: the sport's site, then a tile for the photos, one for the
/// videos, and articles for as long as there is room.
class DetailsPageSubContent : public Sprite {
public:
    static constexpr int kPlaces = 6;

    DetailsPageSubContent(double width, double height);

    /// Builds the tiles and places them. Only a sport has the first three values; without an id the site's
    /// tile is blank.
    void setData(const QString& ngbName, const QString& ngbId, const QString& externalLink,
                 const QList<Article>& articles, const QList<GalleryMedia>& photos,
                 const QList<GalleryMedia>& videos);

    /// Three tiles by two on an upright screen, with the site in the middle of the top row; otherwise one
    /// column, with the site at the top.
    void updateUI(double width, double height);

    /// The size of one tile for the canvas as it is now: a sixth of a column that is taller than wide, else a
    /// third of the band's width and half its height.
    double getComponentWidth() const;
    double getComponentHeight() const;

private:
    void addTile(const DetailsPageSubContentComponent::Ptr& tile);
    /// Puts every tile in its place, laid out again for the canvas when `isReLaid`.
    void place(bool isReLaid);

    QSizeF canvas_;
    DetailsPageSubContentComponent::Ptr siteLink_;
    std::vector<DetailsPageSubContentComponent::Ptr> tiles_;
};

} // namespace korvessa
