#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

/// The part of the AMF3 format that the app's stored records use: one anonymous object of texts.
namespace korvessa::Amf3 {

using Object = std::map<QString, QString>;

QByteArray encode(const Object& object);

/// Nothing when `bytes` are damaged, or hold anything but such an object.
std::optional<Object> decode(const QByteArray& bytes);

} // namespace korvessa::Amf3
