#pragma once

#include <QJsonObject>
#include <QString>

namespace korvessa {

/// A reference to another item of the content service.
struct LightweightItem {
    QString id;
    QString title;
    QString type;

    static LightweightItem deserialize(const QJsonObject& json);
    QJsonObject serialize() const;

    bool operator==(const LightweightItem&) const = default;
};

} // namespace korvessa
