#pragma once

#include "app/view/components/details/DetailsPageSubContentComponent.h"
#include "content/vo/Article.h"

namespace korvessa {

/// What a details page leads on to. Only a sport has the first three.
struct RelatedContent {
    QString ngbName;
    QString ngbId;
    QString externalLink;
    QList<Article> articles;
    QList<GalleryMedia> photos;
    QList<GalleryMedia> videos;
};

/// The six places of the related-content panel: the sport's site, then a tile for the photos, one for the
/// videos, and articles for as long as there is room.
class DetailsPageSubContent : public Sprite {
public:
    static constexpr int kPlaces = 6;

    explicit DetailsPageSubContent(const RelatedContent& content);

    /// Three tiles by two on an upright screen, with the site in the middle of the top row; otherwise one
    /// column, with the site at the top.
    void updateUI(double width, double height);

    /// The size of one tile in the panel as it is now: a sixth of a column that is taller than wide, else a
    /// third of the band's width and half its height.
    double getComponentWidth() const;
    double getComponentHeight() const;

private:
    void addTile(const DetailsPageSubContentComponent::Ptr& tile);

    QSizeF canvas_;
    DetailsPageSubContentComponent::Ptr siteLink_;
    std::vector<DetailsPageSubContentComponent::Ptr> tiles_;
};

} // namespace korvessa
