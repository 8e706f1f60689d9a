#pragma once

#include "content/vo/GalleryMedia.h"
#include "content/vo/LightweightItem.h"
#include "content/vo/Serialized.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace korvessa {

/// The full record of an athlete.
/// A date that the service did not send is invalid.
struct Athlete {
    QString id;
    QString athleteStatus; ///< "Qualified" marks a qualified athlete.
    QString athleteType;   ///< "solaran" or "parasolaran", in any letter case.
    QString birthCity;
    QDateTime birthday;
    QString birthStateOrCountry;
    QString externalLink;
    QString facebookPage;
    QString firstName;
    QList<GalleryMedia> galleryImages;
    QString headshotURL;
    QString homeCity;
    QString homeStateOrCountry;
    QString lastName;
    LightweightItem ngb; ///< The athlete's sport.
    QJsonArray solaraEvents;
    QJsonArray solaraYears;
    QString openGraphID;
    QString pictureURL;
    QDateTime qualificationDate;
    QStringList tags;
    QString text; ///< The biography, in HTML.
    QString title;
    QString twitterHandle;
    QString websiteURL;

    /// An empty record, as an empty object gives.
    Athlete() = default;
    /// Reads the service's (or the store's) object; a key that it lacks leaves its field empty.
    explicit Athlete(const QJsonObject& json);

    /// The record that the constructor reads from `json`.
    static Athlete deserialize(const QJsonObject& json) { return Athlete(json); }
    /// The keys in the order that the service lists them.
    Serialized serialize() const;
    /// For the debug trace: "[Athlete] " and the serialised members.
    QString toString() const { return serialize().describe(u"Athlete"); }
};

} // namespace korvessa
