#pragma once

#include "content/vo/LightweightItem.h"
#include "content/vo/Serialized.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace korvessa {

/// The short form of an athlete, kept in the local store for every synced athlete.
/// A date that the service did not send is invalid.
struct LightweightAthlete {
    QString id;
    QString athleteStatus; ///< "Qualified" marks a qualified athlete.
    QString athleteType;   ///< "solaran" or "parasolaran", in any letter case.
    QString firstName;
    QString imageURL; ///< The thumbnail; empty when there is none.
    QString lastName;
    LightweightItem ngb; ///< The athlete's sport.
    QDateTime qualificationDate;

    /// An empty record, as an empty object gives.
    LightweightAthlete() = default;
    /// Reads the service's (or the store's) object; a key that it lacks leaves its field empty.
    explicit LightweightAthlete(const QJsonObject& json);

    /// The record that the constructor reads from `json`.
    static LightweightAthlete deserialize(const QJsonObject& json) { return LightweightAthlete(json); }
    /// The keys in the order that the service lists them.
    Serialized serialize() const;
    /// Writes the same members into the object that `json` has begun, as the store does for every synced
    /// athlete at each page of a sync.
    void write(Json::MemberWriter& json) const;
    /// For the debug trace: "[LightWeightAthlete] " and the serialised members.
    QString toString() const { return serialize().describe(u"LightWeightAthlete"); }

    bool operator==(const LightweightAthlete&) const = default;

private:
    /// Hands each member's name and value to `visit`, in the order of the keys: the one list of them.
    template <class Visit>
    void forEachMember(Visit&& visit) const;
};

} // namespace korvessa
