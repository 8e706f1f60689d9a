#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

/// Lenient reading of JSON from outside, where any member may be missing or of the wrong type.
namespace korvessa::Json {

/// The object or array that `bytes` hold; undefined for anything else.
QJsonValue parse(const QByteArray& bytes);

/// The compact JSON text of any value, in UTF-8.
QByteArray write(const QJsonValue& value);

/// The text of an object whose members, in this order, are JSON texts already. Their names must need no
/// escaping. Several times as fast as building a `QJsonObject` and writing that.
QByteArray writeObject(std::initializer_list<std::pair<QByteArrayView, QByteArrayView>> members);

/// A text as it is, a number in decimal, and the empty text for anything else.
QString text(const QJsonValue& value);

/// False for a missing value, null, false, zero and the empty text.
bool isSet(const QJsonValue& value);

} // namespace korvessa::Json
