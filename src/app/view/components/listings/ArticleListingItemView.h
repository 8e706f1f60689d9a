#pragma once

#include "app/view/components/listings/template/AbstractListingItemView.h"

namespace korvessa {

class Bitmap;
class DottedLine;
class TextField;

/// An article's headline, date and opening. On a phone it is a row of text; on a tablet it is a piece of a
/// mosaic, whose shape and picture depend on its slot and on the orientation.
///
/// The tile is made once and used again for one entry after another: it is given an entry, a slot and a
/// canvas, then `initUI`, and it tears itself down when it leaves the stage. It composes its texts and
/// picture off the stage and shows them as one bitmap, drawn again after each layout and when the picture
/// arrives.
class ArticleListingItemView : public AbstractListingItemView {
public:
    static constexpr int kSlots = 4;

    /// Shows nothing until it has an entry, a slot and a canvas, and `initUI`.
    explicit ArticleListingItemView(ListingItemPtr row = nullptr);

    /// Lays the tile out for its entry, slot and canvas, and lets it be tapped.
    void initUI() override;
    /// A picture that fails to load leaves its grey box. A tile without a picture loads nothing.
    void imageLoad() override;
    /// Ends the load, the listening and the picture, and lets go of the entry; the texts stay for the next
    /// use.
    void destroy();

    const TextField& headline() const { return *headline_; }
    const TextField& body() const { return *body_; }
    /// The headline, the date line and the body, while the tile shows them.
    QString plainText() const override;

protected:
    /// 20 dp, cut to whole pixels.
    static double margin();
    /// The picture box as the last layout placed it, in the tile; all 0 for a tile without a picture.
    double desiredImageWidth() const { return pictureBox_.width(); }
    double desiredImageHeight() const { return pictureBox_.height(); }
    double desiredImageX() const { return pictureBox_.x(); }
    double desiredImageY() const { return pictureBox_.y(); }

private:
    PageRequest detailsRequest() const override;

    void layOutRow();
    void layOutMosaic();
    /// These two return the height that the body may take.
    double layOutPortrait();
    double layOutLandscape();

    void setHeadline(const QString& style, double width, double y);
    void stackTexts();
    void setBody(const QString& text);
    /// Cuts the body to the lines that its layout allows, and fixes its height.
    void adjustText();
    void fitBody(const QString& text, int lines, const QString& ellipsis);
    double roomForBody() const;
    void drawBackground();
    void drawBitmap();

    std::shared_ptr<Sprite> holder_ = std::make_shared<Sprite>();
    std::shared_ptr<Bitmap> bmp_;
    std::shared_ptr<Sprite> image_;
    std::shared_ptr<Shape> bg_;
    std::shared_ptr<DottedLine> divider_;
    std::shared_ptr<TextField> headline_;
    std::shared_ptr<TextField> posted_;
    std::shared_ptr<TextField> body_;
    QSizeF size_;
    QRectF pictureBox_; ///< empty when the tile has no picture
    struct Fitting {
        QString text;
        int lines = 0;
        QString ellipsis;
    } fitting_; ///< what the body shows at most, as the layout has found it
    Subscriptions whileInUse_;
};

} // namespace korvessa
