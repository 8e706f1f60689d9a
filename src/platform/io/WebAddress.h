#pragma once

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace korvessa {

/// The names and values of a query or a form, in the order in which they are sent.
using Parameters = std::vector<std::pair<QString, QString>>;

/// Checking and building addresses that hold text from outside.
namespace WebAddress {

/// True for a well-formed http or https address with a host: the only kind that content may name.
bool isWeb(const QString& address);

/// Percent-encodes, in UTF-8, everything but letters, digits and - . _ ~
QString encode(const QString& text);

/// `text` as exactly one path segment; ! * ' ( ) stay as they are.
/// Nothing for "." and "..", which no encoding keeps from changing the path.
std::optional<QString> segment(const QString& text);

/// The segments, each encoded as one, with slashes between them. Nothing when one is refused.
std::optional<QString> path(const QStringList& segments);

/// "name=value&name=value", encoded.
QString query(const Parameters& parameters);

/// `address` with the parameters added to its query.
QString withQuery(const QString& address, const Parameters& parameters);

} // namespace WebAddress
} // namespace korvessa
