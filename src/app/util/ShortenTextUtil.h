#pragma once

#include "platform/text/Markup.h"

#include <QString>

#include <functional>
#include <memory>

namespace korvessa {

class TextField;
struct TextStyle;

namespace ShortenTextUtil {

/// If `field` shows more than `lines` lines, gives it the text of its first `lines` lines as laid out, each
/// with the blank or line break that ends it, followed by `suffix`, styled by `toMarkup` (by default shown
/// exactly as it reads, in the field's own format). Only when that text
/// itself takes more lines is it shortened further, a word at a time from its end, until it fits. White
/// space is condensed from here on.
void cutLines(TextField& field, int lines, const QString& suffix,
              const std::function<QString(const QString&)>& toMarkup = escapeMarkup);

/// A new field that wraps `text` at `width`, on at most `lines` lines.
std::shared_ptr<TextField> createFitted(const TextStyle& style, const QString& text, double width, int lines);

/// The first `characters` characters of a longer text and `suffix`; any other text unchanged.
QString cutText(const QString& text, int characters, const QString& suffix = "...");

/// Shows `text` in the one-line `field`. If that makes the field wider than `width`, in its parent's units,
/// the text is cut to fit and ends in "...".
void fitWidth(TextField& field, const TextStyle& style, const QString& text, double width);

} // namespace ShortenTextUtil
} // namespace korvessa
