#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

/// Lenient reading of JSON from outside, where any member may be missing or of the wrong type.
namespace korvessa::Json {

/// The object or array that `bytes` hold; undefined for anything else.
QJsonValue parse(const QByteArray& bytes);

/// Appends members to the text of a JSON object, in UTF-8 and in the order of the calls. It is many times as
/// fast as filling a large `QJsonObject` and writing that.
class MemberWriter {
public:
    /// `json` is empty, or ends inside an object; it outlives the writer.
    explicit MemberWriter(QByteArray& json) : json_(json) {}

    void text(QStringView name, QStringView value);
    void value(QStringView name, const QJsonValue& value);
    /// The members up to `endObject` belong to this one.
    void beginObject(QStringView name);
    void endObject() { json_ += '}'; }
    /// The objects begun by `beginElement` up to `endArray` are this member's elements.
    void beginArray(QStringView name);
    /// An object in the array begun last; its members follow, up to `endObject`.
    void beginElement();
    void endArray() { json_ += ']'; }

private:
    void writeName(QStringView name);
    void writeText(QStringView text);
    void writeAny(const QJsonValue& value);

    QByteArray& json_;
};

/// A text as it is, a number in decimal, and the empty text for anything else.
QString text(const QJsonValue& value);

/// False for a missing value, null, false, zero and the empty text.
bool isSet(const QJsonValue& value);

} // namespace korvessa::Json
