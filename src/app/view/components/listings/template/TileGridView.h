#pragma once

#include "app/view/components/listings/template/AbstractListingCollectionView.h"

namespace korvessa {

class TextField;

/// A grid of square pictures over their captions, in as many columns and rows as its canvas holds and at
/// least one of each. The columns spread over the whole width.
class TileGridView : public AbstractListingCollectionView {
public:
    static constexpr double kPressedAlpha = 0.9;

    /// The side of a tile's picture, in pixels.
    static int pictureSide();
    /// A tile's caption, placed under the picture.
    static std::shared_ptr<TextField> makeCaption(const QString& html);
    /// Shrinks a caption whose text would run past its foot, so that all of it shows in the same place.
    static void fitCaption(TextField& caption);
    /// Lets the whole of `tile`, its caption included, take the press: a fan taps the name first.
    static void takeTouchesOverCaption(Sprite& tile, const TextField& caption);

    QSizeF gridSize() const override;

protected:
    using AbstractListingCollectionView::AbstractListingCollectionView;

    virtual std::shared_ptr<AbstractListingItemView> tileFor(ListingItemPtr entry) const = 0;

private:
    int itemsPerPage() const final { return columns() * rows(); }
    std::shared_ptr<AbstractListingItemView> makeTile(ListingItemPtr entry, int slot) const final;

    int columns() const;
    int rows() const;
    double columnPitch() const;
};

} // namespace korvessa
