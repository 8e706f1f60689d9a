#pragma once

#include <QString>

#include <functional>

namespace korvessa {

class TextField;
struct TextStyle;

namespace ShortenTextUtil {

/// If `field` shows more than `lines` lines, leaves it with the text of the first ones and `suffix`,
/// and returns true. The field's markup is lost: style its `plainText()` again. In either case the
/// field condenses white space from now on.
bool cutLines(TextField& field, int lines, const QString& suffix = "...");

/// Like `cutLines`, but the field keeps its look and the "..." never starts a further line: `toMarkup` styles
/// the shortened text, which ends after a whole word wherever it has one.
void fitLines(TextField& field, int lines, const std::function<QString(const QString&)>& toMarkup);

/// The first `characters` characters of a longer text and `suffix`; any other text unchanged.
QString cutText(const QString& text, int characters, const QString& suffix = "...");

/// Shows `text` in the one-line `field`. If that makes the field wider than `width`, in its parent's units,
/// the text is cut to fit and ends in "...".
void fitWidth(TextField& field, const TextStyle& style, const QString& text, double width);

} // namespace ShortenTextUtil
} // namespace korvessa
