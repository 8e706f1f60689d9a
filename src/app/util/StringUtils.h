#pragma once

#include <QString>

namespace korvessa::StringUtils {

/// `text` without its leading white space and with its first character, if that is a basic Latin
/// letter, in upper case.
QString capitalize(const QString& text);

/// `text` if it leaves room for `suffix` within `maxLength`; otherwise as many whole words as do,
/// and then the suffix.
QString truncate(const QString& text, int maxLength, const QString& suffix = "...");

/// The first `length` characters of `text`, less one where that would leave half a surrogate pair.
QString head(const QString& text, qsizetype length);

} // namespace korvessa::StringUtils
