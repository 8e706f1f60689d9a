#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/values/DetailsPageSubContentVO.h"
#include "platform/display/Sprite.h"

namespace korvessa {

struct Article;
class Bitmap;
class TextField;

/// One tile of related content: in the tablet's panel, or a row of a phone's "Recent Articles". It shows
/// nothing until `updateUI` has given it a size.
///
/// A tap on a site link raises `WebViewEvent::LOAD_WEB_VIEW`, which does not bubble. The other tiles raise a
/// bubbling `REQUEST_PAGE`, once. A tile that has nothing to show takes no taps.
class DetailsPageSubContentComponent : public Sprite {
public:
    enum class Type { Article, Link, Photos, Videos };
    using Ptr = std::shared_ptr<DetailsPageSubContentComponent>;

    static Ptr forArticle(const Article& article, const QDateTime& date);
    /// Blank when `ngbId` is empty.
    static Ptr forSite(const QString& ngbName, const QString& ngbId, const QString& address);
    /// `type` is `Photos` or `Videos`. The tile shows the first item, which must exist.
    static Ptr forGallery(Type type, const QList<GalleryMedia>& media);

    DetailsPageSubContentComponent(Type type, DetailsPageSubContentVO data);

    /// Takes effect with the next `updateUI`.
    void setTopBorder(bool hasTopBorder) { hasTopBorder_ = hasTopBorder; }

    /// The page that a tap asks for, and the id of the item that the tile shows.
    ApplicationStates state() const { return state_; }
    void setState(ApplicationStates state) { state_ = state; }
    const QString& id() const { return id_; }
    void setId(const QString& id) { id_ = id; }

    const DetailsPageSubContentVO& data() const { return data_; }
    void setData(DetailsPageSubContentVO data) { data_ = std::move(data); }

    /// Writes the text of a site link, in markup.
    void setLinkDescription(const QString& html);

    /// A title that is too long for this size is cut, and stays so.
    void updateUI(double width, double height);

private:
    void buildArticle();
    void buildLink();
    void showPicture(const QImage& picture);
    void open();

    void layOutArticle();
    void layOutLink();
    void layOutPicture();
    void cutTitle();
    void drawBorders();

    Type type_;
    DetailsPageSubContentVO data_;
    ApplicationStates state_ = ApplicationStates::ARTICLE_DETAILS;
    QString id_;
    QSizeF canvas_;
    bool hasTopBorder_ = false;

    std::shared_ptr<Sprite> content_ = add<Sprite>();
    std::shared_ptr<Sprite> borders_ = add<Sprite>();
    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> date_;
    std::shared_ptr<TextField> description_;
    std::shared_ptr<TextField> link_;
    DisplayObjectPtr icon_;
    std::shared_ptr<Bitmap> picture_;
    std::shared_ptr<Shape> shading_;
    Subscription tap_;
};

} // namespace korvessa
