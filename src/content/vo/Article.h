#pragma once

#include "content/vo/GalleryMedia.h"
#include "content/vo/Serialized.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace korvessa {

/// A news item.
/// A date that the service did not send is invalid.
struct Article {
    QString id;
    QString author;
    QList<GalleryMedia> galleryImages;
    bool hasVideo = false; ///< Written to the store but never read.
    QString image300x125;
    QString image300x250;
    QString image300x375;
    QString image600x375;
    QString openGraphID;
    QDateTime publishDate;
    QString sponsor;
    QStringList tags;
    QString text; ///< The body, in HTML.
    QString title;
    QDateTime updatedDate;
    QString websiteURL; ///< The public address, which the share actions post.

    /// An empty record, as an empty object gives.
    Article() = default;
    /// Reads the service's (or the store's) object; a key that it lacks leaves its field empty.
    explicit Article(const QJsonObject& json);

    /// The record that the constructor reads from `json`.
    static Article deserialize(const QJsonObject& json) { return Article(json); }
    /// The keys in the order that the service lists them.
    Serialized serialize() const;
    /// For the debug trace: "[Article] " and the serialised members.
    QString toString() const { return serialize().describe(u"Article"); }
};

} // namespace korvessa
