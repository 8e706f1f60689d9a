#pragma once

#include <QColor>
#include <QString>

namespace korvessa {

enum class TextAlign { Left, Center, Right };

/// How a stretch of text looks. Lengths are in the units of the field that shows it.
struct TextFormat {
    /// One of the names in `Fonts`.
    QString font = "HelveticaRegular";
    double size = 12;
    QColor color = Qt::black;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Extra space between one line and the next; may be negative.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace korvessa
