/*
 * Reads JSON leniently and writes objects straight into a byte array. MemberWriter keeps no state
 * besides the text itself: the last byte tells whether a comma is due, so the calls must follow
 * the nesting of the object being built. Printable ASCII is copied directly, and other text goes
 * through Qt's own writer.
 */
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

void MemberWriter::text(QStringView name, QStringView value)
{
    writeName(name);
    writeText(value);
}

void MemberWriter::value(QStringView name, const QJsonValue& value)
{
    writeName(name);
    if (value.isString()) {
        writeText(value.toString());
    } else if (value.isNull()) {
        json_ += "null";
    } else {
        writeAny(value);
    }
}

void MemberWriter::beginObject(QStringView name)
{
    writeName(name);
    json_ += '{';
}

void MemberWriter::beginArray(QStringView name)
{
    writeName(name);
    json_ += '[';
}

void MemberWriter::beginElement()
{
    if (!json_.endsWith('[')) {
        json_ += ',';
    }
    json_ += '{';
}

void MemberWriter::writeName(QStringView name)
{
    // No finished value ends in an open brace, so a last '{' means that this is the first member.
    // Even the text "{" ends in its closing quote.
    if (!json_.isEmpty() && !json_.endsWith('{')) {
        json_ += ',';
    }
    writeText(name);
    json_ += ':';
}

void MemberWriter::writeText(QStringView text)
{
    // Nearly every text of the content is printable ASCII, which is copied as it is, in one pass.
    const qsizetype start = json_.size();
    // Room for the text and two quotes: "shop" takes 6 bytes. A single unit that needs escaping or
    // is not ASCII drops them all and starts over in writeAny.
    json_.resize(start + text.size() + 2);
    char* out = json_.data() + start;
    *out++ = '"';
    for (const QChar unit : text) {
        const char16_t code = unit.unicode();
        if (code < u' ' || code > u'~' || code == u'"' || code == u'\\') {
            json_.truncate(start);
            writeAny(text.toString());
            return;
        }
        *out++ = static_cast<char>(code);
    }
    *out = '"';
}

void MemberWriter::writeAny(const QJsonValue& value)
{
    // A document cannot hold a bare value, so write it inside an array and cut the brackets off.
    json_ += QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QString text(const QJsonValue& value)
{
    return value.isDouble() ? value.toVariant().toString() : value.toString();
}

bool isSet(const QJsonValue& value)
{
    // An object or array counts as set even when it is empty, and so does the text "0".
    return value.isObject() || value.isArray() || value.toBool() || value.toDouble() != 0 ||
           !value.toString().isEmpty();
}

} // namespace korvessa::Json
