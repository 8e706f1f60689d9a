#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace korvessa {

/// A photo or a video attached to an article or an athlete.
/// A date that the service did not send is invalid.
struct GalleryMedia {
    QString id;
    QString description;
    QString imageURL; ///< The photo, or the poster of a video.
    QString tags;     ///< Kept whole, not split.
    QString thumbnailImage;
    QString title;
    QDateTime updatedDate;
    QString videoURL; ///< Empty for a photo: this, not `isVideo`, tells the two apart.
    bool isVideo = false;

    static GalleryMedia deserialize(const QJsonObject& json);
    QJsonObject serialize() const;
};

} // namespace korvessa
