#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/values/DetailsPageSubContentVO.h"
#include "platform/display/Sprite.h"

namespace korvessa {

struct Article;
class Bitmap;
class TextField;

/// One tile of related content: in the tablet's panel, or a row of a phone's "Recent Articles".
///
/// A tap on a site link raises `WebViewEvent::LOAD_WEB_VIEW`, which does not bubble. The other tiles raise a
/// bubbling `REQUEST_PAGE`, once. A tile that has nothing to show takes no taps.
class DetailsPageSubContentComponent : public Sprite {
public:
    /// Its text forms are "article", "link", "photos" and "videos".
    enum class Type { Article, Link, Photos, Videos };
    using Ptr = std::shared_ptr<DetailsPageSubContentComponent>;

    /// Lays itself out at once for `width` by `height`. With `loadPhoto` a tile first loads the value's
    /// photo and shows its title over it once the picture has come; a tile without an address to load shows
    /// "No media data" instead.
    DetailsPageSubContentComponent(double width, double height, DetailsPageSubContentVO value,
                                   Type type = Type::Article, bool loadPhoto = false,
                                   bool hasTopBorder = false);

    /// An article's tile, which opens it; its date line is `date` as a date text.
    static Ptr forArticle(const Article& article, const QDateTime& date, double width, double height,
                          bool hasTopBorder = false);
    /// The tile that opens the sport's site with `linkDescription` on it; blank when `ngbId` is empty.
    static Ptr forSite(const QString& ngbName, const QString& ngbId, const QString& address,
                       const QString& linkDescription, double width, double height);

    /// The page that a tap asks for, and the id of the item that the tile shows.
    ApplicationStates state() const { return state_; }
    void setState(ApplicationStates state) { state_ = state; }
    const QString& id() const { return id_; }
    void setId(const QString& id) { id_ = id; }

    const DetailsPageSubContentVO& data() const { return data_; }
    void setData(DetailsPageSubContentVO data) { data_ = std::move(data); }

    /// Writes the text of a site link, in markup.
    void setLinkDescription(const QString& html);

    /// Lays the tile out for a new size. A title that is too long for it is cut, and stays so.
    void updateUI(double width, double height);

    static QString nameOf(Type type);

private:
    void build();
    void showPicture(const QImage& picture);
    void decideTaps(bool loadsPhoto);
    void open();

    void layOutArticle();
    void layOutLink();
    void layOutPicture();
    void cutTitle();
    void drawBorders();

    QSizeF canvas_;
    Type type_;
    DetailsPageSubContentVO data_;
    bool hasTopBorder_;
    ApplicationStates state_ = ApplicationStates::ARTICLE_DETAILS;
    QString id_;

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
