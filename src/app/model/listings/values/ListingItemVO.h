#pragma once

#include "platform/display/DisplayObject.h"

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
    bool isSolara = false;     ///< no listing sets it
    bool isParasolara = false; ///< no listing sets it
    bool isQualified = false;  ///< no listing sets it
    DisplayObjectPtr icon;     ///< no listing sets it
    QImage bm; ///< the athlete's head shot once it has loaded, kept for the entry's later tiles
    bool hasFavoriting = false; ///< true on the latest news; nothing shown depends on it
};

/// An entry is shared by its collection and by the tile that shows it, which may outlast a refill.
using ListingItemPtr = std::shared_ptr<ListingItemVO>;

} // namespace korvessa
