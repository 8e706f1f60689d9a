#pragma once

#include "platform/text/StyledText.h"

#include <QSizeF>
#include <QTextLayout>

#include <optional>

class QPainter;

namespace korvessa {

/// A styled text broken into lines, with the top left of its first line at (0, 0). The glyphs are
/// shaped once, so painting it again costs little.
class TextLayout {
public:
    /// Lines are aligned within `width`, or without one within the longest line. With `wrap` they
    /// also break at that width, between words where they can.
    TextLayout(StyledText text, std::optional<double> width, bool wrap);

    const QString& text() const { return text_.text; }

    /// The longest line by the height of all lines; empty for an empty text.
    QSizeF size() const { return size_; }

    int lineCount() const { return layout_.lineCount(); }

    /// The offset of a line's first character; the text's length for a line past the last.
    int lineOffset(int line) const;

    /// A line's characters with the blank or line break that ends it.
    QString lineText(int line) const;

    std::optional<int> characterAt(QPointF point) const;
    std::optional<QString> linkAt(QPointF point) const;

    /// Paints the lines that fit into `height` whole, and always the first.
    void paint(QPainter& painter, QPointF origin, double height) const;

private:
    void applyFormats();
    void breakLines(double width);
    void alignLines(double width);
    const TextRun& runAt(int offset) const;

    StyledText text_;
    QTextLayout layout_;
    QSizeF size_{0, 0};
};

} // namespace korvessa
