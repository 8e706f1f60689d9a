#pragma once

#include "content/vo/Serialized.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace korvessa {

/// A sport's national governing body, as the configuration document lists it.
struct NGB {
    QString id;           ///< Also the id that the content service and the icon table use.
    QString title;        ///< The sport's name.
    QString facebookPage; ///< Empty or "HTTP://" when the sport has no page.
    QStringList twitterHandles;
    QString website;
    bool parasolara = false;
    QString description;
    QString procedures; ///< The selection-procedures page; empty when there is none.

    /// An empty record, as an empty object gives.
    NGB() = default;
    /// Reads the service's (or the store's) object; a key that it lacks leaves its field empty.
    explicit NGB(const QJsonObject& json);

    /// The record that the constructor reads from `json`.
    static NGB deserialize(const QJsonObject& json) { return NGB(json); }
    /// The keys in the order that the service lists them.
    Serialized serialize() const;
    /// For the debug trace: "[NGB] " and the serialised members.
    QString toString() const { return serialize().describe(u"NGB"); }
};

} // namespace korvessa
