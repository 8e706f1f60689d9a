#include "app/view/components/details/DetailsPageSubContent.h"

#include "app/util/ScreenUtils.h"

namespace korvessa {
namespace {

using Tile = DetailsPageSubContentComponent;

constexpr int kBandColumns = 3;

} // namespace

DetailsPageSubContent::DetailsPageSubContent(const RelatedContent& content)
    : siteLink_(Tile::forSite(content.ngbName, content.ngbId, content.externalLink))
{
    if (!content.photos.isEmpty()) {
        addTile(Tile::forGallery(Tile::Type::Photos, content.photos));
    }
    if (!content.videos.isEmpty()) {
        addTile(Tile::forGallery(Tile::Type::Videos, content.videos));
    }
    for (const Article& article : content.articles.mid(0, kPlaces - 1 - std::ssize(tiles_))) {
        addTile(Tile::forArticle(article, article.publishDate));
    }
    addChildAt(siteLink_, 0);
}

void DetailsPageSubContent::addTile(const Tile::Ptr& tile)
{
    // A tile's borders lie just outside it, and must show over the tiles that follow.
    addChildAt(tile, 0);
    tiles_.push_back(tile);
}

double DetailsPageSubContent::getComponentWidth() const
{
    return canvas_.height() > canvas_.width() ? canvas_.width() : canvas_.width() / kBandColumns;
}

double DetailsPageSubContent::getComponentHeight() const
{
    constexpr int kBandRows = kPlaces / kBandColumns;
    return canvas_.height() > canvas_.width() ? canvas_.height() / kPlaces : canvas_.height() / kBandRows;
}

void DetailsPageSubContent::updateUI(double width, double height)
{
    canvas_ = {width, height};
    const int columns = ScreenUtils::isPortrait() ? kBandColumns : 1;
    const QSizeF size(getComponentWidth(), getComponentHeight());
    const auto place = [&](Tile& tile, int position) {
        const auto [row, column] = std::div(position, columns);
        tile.updateUI(size.width(), size.height());
        tile.moveTo(column * size.width(), row * size.height());
    };

    const int sitePosition = columns / 2;
    place(*siteLink_, sitePosition);
    for (int index = 0; index < std::ssize(tiles_); ++index) {
        place(*tiles_[index], index < sitePosition ? index : index + 1);
    }
}

} // namespace korvessa
