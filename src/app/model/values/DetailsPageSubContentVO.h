#pragma once

#include "content/vo/GalleryMedia.h"

#include <QList>

namespace korvessa {

/// What one tile of related content shows and leads to. Each kind of tile fills the fields that it needs.
struct DetailsPageSubContentVO {
    explicit DetailsPageSubContentVO(QString titleText = {}, QString dateText = {}, QString photoURL = {},
                                     QString descriptionHtml = {}, QString ngbId = {}, QString siteURL = {})
        : title(std::move(titleText)),
          date(std::move(dateText)),
          photo(std::move(photoURL)),
          description(std::move(descriptionHtml)),
          ngb(std::move(ngbId)),
          ngbURL(std::move(siteURL))
    {
    }

    QString title; ///< Of an article, or the name of a sport.
    QString date;
    QString photo;       ///< The address of a gallery tile's picture.
    QString description; ///< An article's body, in HTML.
    QString ngb;         ///< The id of the sport whose site the tile opens.
    QString ngbURL;
    QList<GalleryMedia> galleryMedia; ///< All that a photo or video tile hands to the gallery.
};

} // namespace korvessa
