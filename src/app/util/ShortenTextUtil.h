#pragma once

#include <QString>

namespace korvessa {

class TextField;

namespace ShortenTextUtil {

/// If `field` shows more than `lines` lines, leaves it with the text of the first ones and `suffix`,
/// and returns true. The field's markup is lost: style its `plainText()` again. In either case the
/// field condenses white space from now on.
bool cutLines(TextField& field, int lines, const QString& suffix = "...");

/// The first `characters` characters of a longer text and `suffix`; any other text unchanged.
QString cutText(const QString& text, int characters, const QString& suffix = "...");

} // namespace ShortenTextUtil
} // namespace korvessa
