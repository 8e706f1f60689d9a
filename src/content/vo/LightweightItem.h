#pragma once

#include "content/vo/Serialized.h"

#include <QJsonObject>
#include <QString>

namespace korvessa {

/// A reference to another item of the content service.
struct LightweightItem {
    QString id;
    QString title;
    QString type;

    /// An empty record, as an empty object gives.
    LightweightItem() = default;
    /// Reads the service's (or the store's) object; a key that it lacks leaves its field empty.
    explicit LightweightItem(const QJsonObject& json);

    /// The record that the constructor reads from `json`.
    static LightweightItem deserialize(const QJsonObject& json) { return LightweightItem(json); }
    /// The keys in the order that the service lists them.
    Serialized serialize() const;
    /// Writes the same members into the object that `json` has begun.
    void write(Json::MemberWriter& json) const;
    /// For the debug trace: "[LightweightItem] " and the serialised members.
    QString toString() const { return serialize().describe(u"LightweightItem"); }

    bool operator==(const LightweightItem&) const = default;

private:
    /// Hands each member's name and value to `visit`, in the order of the keys: the one list of them.
    template <class Visit>
    void forEachMember(Visit&& visit) const;
};

static_assert(ISerializable<LightweightItem>);

} // namespace korvessa
