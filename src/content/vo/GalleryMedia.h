#pragma once

#include "content/vo/Serialized.h"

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

    /// An empty record, as an empty object gives.
    GalleryMedia() = default;
    /// Reads the service's (or the store's) object; a key that it lacks leaves its field empty.
    explicit GalleryMedia(const QJsonObject& json);

    /// The record that the constructor reads from `json`.
    static GalleryMedia deserialize(const QJsonObject& json) { return GalleryMedia(json); }
    /// The keys in the order that the service lists them.
    Serialized serialize() const;
    /// For the debug trace: "[GalleryMedia] " and the serialised members.
    QString toString() const { return serialize().describe(u"GalleryMedia"); }
};

} // namespace korvessa
