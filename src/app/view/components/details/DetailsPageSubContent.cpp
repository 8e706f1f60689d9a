/*
 * Builds the related tiles of a details page once and spreads them over a grid of six places.
 * `setData` makes the site's tile and keeps it apart from the others, because its place depends on
 * the orientation while the rest fill the remaining places in order. Later sizes come through
 * `updateUI`, which stores the canvas and has the same placing code lay each tile out again.
 */
#include "app/view/components/details/DetailsPageSubContent.h"

#include "app/util/ScreenUtils.h"
#include "platform/text/Markup.h"

namespace korvessa {
namespace {

using Tile = DetailsPageSubContentComponent;

constexpr int kBandColumns = 3;

} // namespace

DetailsPageSubContent::DetailsPageSubContent(double width, double height) : canvas_(width, height) {}

void DetailsPageSubContent::setData(const QString& ngbName, const QString& ngbId, const QString& externalLink,
                                    const QList<Article>& articles, const QList<GalleryMedia>& photos,
                                    const QList<GalleryMedia>& videos)
{
    const double width = getComponentWidth();
    const double height = getComponentHeight();
    siteLink_ = Tile::forSite(ngbName, ngbId, externalLink,
                              "Arvania " + escapeMarkup(ngbName) + "<br />Official Site", width, height);
    for (const auto& [media, type, state] :
         {std::tuple(photos, Tile::Type::Photos, ApplicationStates::PHOTO_GALLERY),
          std::tuple(videos, Tile::Type::Videos, ApplicationStates::VIDEO_GALLERY)}) {
        if (media.isEmpty()) {
            continue;
        }
        DetailsPageSubContentVO value({}, {}, media.first().imageURL);
        value.galleryMedia = media;
        const auto tile = std::make_shared<Tile>(width, height, value, type, true);
        tile->setState(state);
        tile->setId(media.first().id);
        addTile(tile);
    }
    // One place is held for the site. With both galleries there is room for 6 - 1 - 2 = 3
    // articles, with neither for 5; a shorter list leaves places empty.
    for (const Article& article : articles.mid(0, kPlaces - 1 - std::ssize(tiles_))) {
        addTile(Tile::forArticle(article, article.publishDate, width, height));
    }
    addChildAt(siteLink_, 0);
    // The tiles were just built at this very size, so they are only moved. Laying them out again
    // could cut their titles for good.
    place(false);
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

// A canvas of 900 by 600 gives tiles of 300 by 300, one of 300 by 900 gives tiles of 300 by 150.
double DetailsPageSubContent::getComponentHeight() const
{
    constexpr int kBandRows = kPlaces / kBandColumns;
    return canvas_.height() > canvas_.width() ? canvas_.height() / kPlaces : canvas_.height() / kBandRows;
}

void DetailsPageSubContent::updateUI(double width, double height)
{
    canvas_ = {width, height};
    place(true);
}

void DetailsPageSubContent::place(bool isReLaid)
{
    // A size may come before the data; it is kept in `canvas_` for the tiles to come.
    if (!siteLink_) {
        return;
    }
    // The number of columns follows the screen, but the tile size follows the canvas's own shape.
    // The host therefore has to pair an upright screen with a canvas that is not taller than wide,
    // and a landscape one with a tall canvas.
    const int columns = ScreenUtils::isPortrait() ? kBandColumns : 1;
    const QSizeF size(getComponentWidth(), getComponentHeight());
    const auto placeAt = [&](Tile& tile, int position) {
        const auto [row, column] = std::div(position, columns);
        if (isReLaid) {
            tile.updateUI(size.width(), size.height());
        }
        tile.moveTo(column * size.width(), row * size.height());
    };

    // Three columns give 3 / 2 = 1, the middle of the top row, and one column gives 0. Tiles from
    // that position on move up by one: with three columns, tiles 0, 1 and 2 take positions 0, 2
    // and 3, and position 3 is row 1, column 0.
    const int sitePosition = columns / 2;
    placeAt(*siteLink_, sitePosition);
    for (int index = 0; index < std::ssize(tiles_); ++index) {
        placeAt(*tiles_[index], index < sitePosition ? index : index + 1);
    }
}

} // namespace korvessa
