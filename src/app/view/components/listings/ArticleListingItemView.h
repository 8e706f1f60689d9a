#pragma once

#include "app/view/components/listings/template/AbstractListingItemView.h"

namespace korvessa {

class TextField;

/// An article's headline, date and opening. On a phone it is a row of text; on a tablet it is a piece of a
/// mosaic, whose shape and picture depend on its slot and on the orientation.
class ArticleListingItemView : public AbstractListingItemView {
public:
    static constexpr int kSlots = 4;

    /// Lays the tile out and places it in a page of the size `canvas`.
    ArticleListingItemView(ListingItemPtr article, int slot, QSizeF canvas);

    /// A picture that fails to load leaves its grey box.
    void imageLoad() override;

private:
    PageRequest detailsRequest() const override;

    void layOutRow();
    void layOutMosaic(QSizeF canvas);
    /// These two return the height that the body may take.
    double layOutPortrait();
    double layOutLandscape();

    void setHeadline(const QString& style, double width, double y);
    void stackTexts();
    void setBody(const QString& text);
    void fitBody(const QString& text, int lines, const QString& ellipsis);
    double roomForBody() const;

    int slot_;
    QSizeF size_;
    QRectF pictureBox_; ///< empty when the tile has no picture
    std::shared_ptr<TextField> headline_;
    std::shared_ptr<TextField> posted_;
    std::shared_ptr<TextField> body_;
};

} // namespace korvessa
