#include "platform/io/Json.h"

#include <QJsonDocument>
#include <QVariant>

#include <algorithm>

namespace korvessa::Json {

QJsonValue parse(const QByteArray& bytes)
{
    const auto document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        return document.object();
    }
    if (document.isArray()) {
        return document.array();
    }
    return QJsonValue::Undefined;
}

QByteArray write(const QJsonValue& value)
{
    if (value.isObject()) {
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    const auto needsEscape = [](char byte) {
        return byte == '"' || byte == '\\' || static_cast<uchar>(byte) < ' ';
    };
    if (const QByteArray utf8 = value.toString().toUtf8();
        value.isString() && std::ranges::none_of(utf8, needsEscape)) {
        return '"' + utf8 + '"';
    }
    // A document cannot hold a bare value, so write it inside an array and cut the brackets off.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QByteArray writeObject(std::initializer_list<std::pair<QByteArrayView, QByteArrayView>> members)
{
    QByteArray json = "{";
    for (const auto& [name, value] : members) {
        json.append(json.size() == 1 ? "\"" : ",\"").append(name).append("\":").append(value);
    }
    return json.append('}');
}

QString text(const QJsonValue& value)
{
    return value.isDouble() ? value.toVariant().toString() : value.toString();
}

bool isSet(const QJsonValue& value)
{
    return value.isObject() || value.isArray() || value.toBool() || value.toDouble() != 0 ||
           !value.toString().isEmpty();
}

} // namespace korvessa::Json
