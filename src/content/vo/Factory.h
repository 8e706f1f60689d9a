#pragma once

#include "content/vo/Serialized.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

/// Conversions between the content records and the forms that the service and the store use.
namespace korvessa::Factory {

/// Reads "/Date(1341460800000-0400)/": milliseconds since 1970, moved by an optional hhmm offset.
/// Any other text gives an invalid date.
QDateTime convertStringToDate(const QString& text);

/// The date segment of a service address, "07.5.2012". An invalid date means today.
QString convertDateToURL(QDate date);

QDateTime readDate(const QJsonValue& value);
/// A text that `readDate` reads back as the same date; null for an invalid date.
QJsonValue writeDate(const QDateTime& date);

/// The service sends tags as one text, "Swimming, Trials"; the store keeps them as an array.
QStringList readTags(const QJsonValue& value);

/// One record for each object in the array. Anything else, in it or in its place, is passed over.
template <ISerializable Record>
QList<Record> deserializeArray(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    QList<Record> records;
    records.reserve(array.size());
    for (const QJsonValue element : array) {
        if (element.isObject()) {
            records.emplace_back(element.toObject());
        }
    }
    return records;
}

/// The serialised records, in order.
template <ISerializable Record>
Serialized::Records serializeArray(const QList<Record>& records)
{
    Serialized::Records array;
    array.reserve(records.size());
    for (const Record& record : records) {
        array.push_back(record.serialize());
    }
    return array;
}

} // namespace korvessa::Factory
