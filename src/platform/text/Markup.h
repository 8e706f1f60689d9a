#pragma once

#include "platform/text/StyledText.h"

namespace korvessa {

class StyleSheet;

struct MarkupOptions {
    /// The look of text that no element styles.
    TextFormat format;
    const StyleSheet* styleSheet = nullptr;
    /// Folds every run of white space into one blank and drops blanks at the ends of a line.
    bool condenseWhite = false;
    /// Without it, a line break is a blank.
    bool multiline = true;
};

/// Reads the markup of text fields: elements and class attributes that name styles, `br`, `b`, `i`,
/// `u`, `font` with a colour, `a` whose address starts with "event:", and HTML's entities, which are
/// decoded once. Paragraphs, list items and headings stand on lines of their own.
///
/// Never fails: unknown elements show their text, stray closing tags are ignored, and a '<' or '&'
/// that begins nothing is shown as it is.
StyledText parseMarkup(const QString& markup, const MarkupOptions& options);

/// Markup that shows `text` exactly; also safe inside a quoted attribute.
QString escapeMarkup(const QString& text);

/// `text` with its named and numeric entities replaced by their characters, once.
QString decodeEntities(const QString& text);

} // namespace korvessa
