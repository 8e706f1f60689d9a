#pragma once

#include "platform/text/TextFormat.h"

#include <QHash>
#include <QString>

namespace korvessa {

/// Text styles by element name ("title") and by class (".note"), read from CSS. Names are compared
/// without regard to case.
///
/// Understood: font-family, font-size, font-weight, font-style, color, text-align, text-decoration,
/// letter-spacing, leading (extra space between lines) and display. Lengths are pixels.
class StyleSheet {
public:
    /// Never fails: whatever is malformed or unknown is skipped. Of two declarations of one property
    /// for one selector, the later holds.
    static StyleSheet parse(QString css);

    bool contains(const QString& selector) const;

    /// Overwrites the properties of `format` that the style sets; an unknown selector sets none.
    void apply(const QString& selector, TextFormat& format) const;

    /// Whether the style says "display: block", which puts its element on lines of its own.
    bool isBlock(const QString& selector) const;

private:
    using Declarations = QHash<QString, QString>;

    QHash<QString, Declarations> styles_;
};

} // namespace korvessa
