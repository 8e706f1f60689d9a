/*
 * Splits CSS into a table from lower-cased selector to raw property and value strings, and writes
 * these onto a TextFormat on request. Parsing looks only at the shape of the text. What a value
 * means is decided when a style is applied, so an unknown property stays in the table without
 * effect.
 */
#include "platform/text/StyleSheet.h"

#include <QRegularExpression>

#include <cmath>

namespace korvessa {
namespace {

constexpr double kLongestLength = 1000;

// `value` is a copy, so dropping "px" leaves the sheet's own string alone: "14px" and "14" both
// give 14. "2em", infinity, NaN and magnitudes above 1000 leave `length` as it was.
void readLength(QString value, double& length)
{
    bool isNumber = false;
    const double number = value.remove("px").toDouble(&isNumber);
    if (isNumber && std::abs(number) <= kLongestLength) {
        length = number;
    }
}

// An unknown name counts as Left, so it still replaces an alignment set earlier.
TextAlign alignmentNamed(const QString& name)
{
    if (name == "center") {
        return TextAlign::Center;
    }
    return name == "right" ? TextAlign::Right : TextAlign::Left;
}

void applyDeclaration(const QString& property, const QString& value, TextFormat& format)
{
    if (property == "font-family") {
        // Only the first name of a list is kept, without quotes: "'Serif One', serif" gives Serif
        // One.
        format.font = value.section(',', 0, 0).remove('"').remove('\'').trimmed();
    } else if (property == "font-size") {
        readLength(value, format.size);
    } else if (property == "font-weight") {
        format.bold = value == "bold";
    } else if (property == "font-style") {
        format.italic = value == "italic";
    } else if (property == "color" && QColor::isValidColorName(value)) {
        format.color = QColor::fromString(value);
    } else if (property == "text-align") {
        format.align = alignmentNamed(value);
    } else if (property == "text-decoration") {
        format.underline = value == "underline";
    } else if (property == "letter-spacing") {
        readLength(value, format.letterSpacing);
    } else if (property == "leading") {
        readLength(value, format.leading);
    }
}

} // namespace

StyleSheet StyleSheet::parse(QString css)
{
    // Comments go before any splitting, since they may hold braces, colons or semicolons. An
    // unclosed one runs to the end of the text.
    static const QRegularExpression comment(R"(/\*.*?(\*/|\z))",
                                            QRegularExpression::DotMatchesEverythingOption);

    StyleSheet sheet;
    for (const QString& rule : css.remove(comment).split('}')) {
        if (!rule.contains('{')) {
            continue;
        }
        Declarations declarations;
        for (const QString& declaration : rule.section('{', 1).split(';')) {
            if (declaration.contains(':')) {
                declarations.insert(declaration.section(':', 0, 0).trimmed().toLower(),
                                    declaration.section(':', 1).trimmed());
            }
        }
        for (const QString& selector : rule.section('{', 0, 0).split(',')) {
            // Merges property by property, so a later rule for the same selector replaces only
            // what it names.
            sheet.styles_[selector.trimmed().toLower()].insert(declarations);
        }
    }
    return sheet;
}

bool StyleSheet::contains(const QString& selector) const
{
    return styles_.contains(selector.toLower());
}

void StyleSheet::apply(const QString& selector, TextFormat& format) const
{
    const Declarations declarations = styles_.value(selector.toLower());
    // The hash yields no fixed order, which is harmless because no two properties write the same
    // field.
    for (const auto& [property, value] : declarations.asKeyValueRange()) {
        applyDeclaration(property, value, format);
    }
}

bool StyleSheet::isBlock(const QString& selector) const
{
    return styles_.value(selector.toLower()).value("display") == "block";
}

} // namespace korvessa
