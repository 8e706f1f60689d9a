#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <memory>

namespace korvessa {

/// One entry of a listing. Each listing fills only its own fields.
struct ListingItemVO {
    QString imageURL;
    QString ngbTitle;
    QString ngbID;
    QString athleteName;
    QString ahtleteID;
    QString articleTitle;
    QString articleID;
    QString articleText; ///< plain text, with single blanks between its words
    QDateTime articlePublishDate;
    QImage bm; ///< the athlete's head shot once it has loaded, kept for the entry's later tiles
};

/// An entry is shared by its collection and by the tile that shows it, which may outlast a refill.
using ListingItemPtr = std::shared_ptr<ListingItemVO>;

} // namespace korvessa
