/*
 * Holds a record as an ordered list of members and renders it as a QJsonObject, as JSON text or as
 * a trace line. A Member's constructor fixes its kind, and the kind tells which of the text, value
 * and records fields is in use, so toObject(), write() and describe() each switch on it. Nested
 * records are handled by recursion. A new kind needs a case in all three.
 */
#include "content/vo/Serialized.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace korvessa {
namespace {

// A string is returned without quotes or escapes. Other values keep their JSON form: true becomes
// "[true]" and then "true".
QString valueText(const QJsonValue& value)
{
    if (value.isString()) {
        return value.toString();
    }
    // A document cannot hold a bare value, so write it inside an array and cut the brackets off.
    return QString::fromUtf8(
        QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

} // namespace

Serialized::Member::Member(Key key, QString text)
    : key_(std::move(key.name_)), kind_(Kind::Text), text_(std::move(text))
{
}

// The kind is left at its default, Value.
Serialized::Member::Member(Key key, QJsonValue value) : key_(std::move(key.name_)), value_(std::move(value))
{
}

// The list gets exactly one element, and the code that handles Kind::Record relies on this when it
// calls front() without a check.
Serialized::Member::Member(Key key, Serialized record)
    : key_(std::move(key.name_)), kind_(Kind::Record), records_{std::move(record)}
{
}

Serialized::Member::Member(Key key, Records records)
    : key_(std::move(key.name_)), kind_(Kind::List), records_(std::move(records))
{
}

QStringList Serialized::keys() const
{
    QStringList keys;
    for (const Member& member : members_) {
        keys << member.key_;
    }
    return keys;
}

// The order of the members is lost here, because a QJsonObject sorts its keys. If a key was
// appended twice, the later member replaces the earlier one, whereas write() puts out both.
QJsonObject Serialized::toObject() const
{
    QJsonObject object;
    for (const Member& member : members_) {
        switch (member.kind_) {
        case Member::Kind::Text:
            object.insert(member.key_, member.text_);
            break;
        case Member::Kind::Value:
            object.insert(member.key_, member.value_);
            break;
        case Member::Kind::Record:
            object.insert(member.key_, member.records_.front().toObject());
            break;
        case Member::Kind::List: {
            QJsonArray array;
            for (const Serialized& record : member.records_) {
                array << record.toObject();
            }
            object.insert(member.key_, array);
            break;
        }
        }
    }
    return object;
}

// The caller opens and closes the outer object. That lets the same method serve the top level and,
// between beginObject() or beginElement() and endObject(), the nested records.
void Serialized::write(Json::MemberWriter& json) const
{
    for (const Member& member : members_) {
        switch (member.kind_) {
        case Member::Kind::Text:
            json.text(member.key_, member.text_);
            break;
        case Member::Kind::Value:
            json.value(member.key_, member.value_);
            break;
        case Member::Kind::Record:
            json.beginObject(member.key_);
            member.records_.front().write(json);
            json.endObject();
            break;
        case Member::Kind::List:
            json.beginArray(member.key_);
            for (const Serialized& record : member.records_) {
                // Each element is an object of its own, so beginElement() is paired with
                // endObject(), and endArray() follows once after the last.
                json.beginElement();
                record.write(json);
                json.endObject();
            }
            json.endArray();
            break;
        }
    }
}

QByteArray Serialized::toJson() const
{
    // The opening brace is put in by hand because write() expects an object that has already
    // begun; endObject() supplies the closing one.
    QByteArray text = "{";
    Json::MemberWriter json(text);
    write(json);
    json.endObject();
    return text;
}

// A LightweightItem could give "[LightweightItem] ID=7; Title=Judo; ItemType=Sport".
QString Serialized::describe(QStringView tag) const
{
    QStringList pairs;
    for (const Member& member : members_) {
        QString value;
        switch (member.kind_) {
        case Member::Kind::Text:
            value = member.text_;
            break;
        case Member::Kind::Value:
            value = valueText(member.value_);
            break;
        case Member::Kind::Record:
            value = QString::fromUtf8(member.records_.front().toJson());
            break;
        case Member::Kind::List: {
            QByteArrayList elements;
            for (const Serialized& record : member.records_) {
                elements << record.toJson();
            }
            // The elements are already JSON texts, so joining them with commas gives a valid
            // array, and an empty list gives "[]".
            value = QString::fromUtf8('[' + elements.join(',') + ']');
            break;
        }
        }
        pairs << member.key_ + '=' + value;
    }
    return QChar(u'[') + tag.toString() + QStringLiteral("] ") + pairs.join(QStringLiteral("; "));
}

} // namespace korvessa
