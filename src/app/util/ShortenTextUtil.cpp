/*
 * Shortens text to a number of lines, a width or a count of characters. The first two work by
 * trial: they set a candidate text, measure the field again and cut more until it fits or nothing
 * is left, so each pass costs a layout.
 */
#include "app/util/ShortenTextUtil.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/StringUtils.h"
#include "platform/text/TextField.h"

namespace korvessa::ShortenTextUtil {

void cutLines(TextField& field, int lines, const QString& suffix,
              const std::function<QString(const QString&)>& toMarkup)
{
    field.setCondenseWhite(true);
    if (field.numLines() <= lines) {
        return;
    }
    QString kept;
    for (int line = 0; line < lines; ++line) {
        // The laid-out text carries no markup, which is why toMarkup has to style it again.
        kept += field.lineText(line);
    }
    field.setHtmlText(toMarkup(kept + suffix));
    while (field.numLines() > lines && !kept.isEmpty()) {
        // Drops the last word; the blank before it stays, so that the suffix does not become part of an
        // address.
        qsizetype end = kept.size();
        while (end > 0 && kept[end - 1].isSpace()) {
            --end;
        }
        // "one two " becomes "one ". With no earlier blank, the last character goes instead,
        // giving "on", so each pass shortens the text and the loop ends.
        const qsizetype blank = end > 0 ? kept.lastIndexOf(' ', end - 1) : -1;
        kept = blank > 0 ? kept.left(blank + 1) : StringUtils::head(kept, std::max<qsizetype>(end - 1, 0));
        field.setHtmlText(toMarkup(kept + suffix));
    }
}

std::shared_ptr<TextField> createFitted(const TextStyle& style, const QString& text, double width, int lines)
{
    auto field = VLTTextField::create(style.text(text), TextFieldOptions::wrapped(width));
    cutLines(*field, lines, "...", [&style](const QString& kept) { return style.text(kept); });
    return field;
}

QString cutText(const QString& text, int characters, const QString& suffix)
{
    // The suffix comes on top of the limit: 10 characters and "..." make 13.
    return text.size() > characters ? StringUtils::head(text, characters) + suffix : text;
}

void fitWidth(TextField& field, const TextStyle& style, const QString& text, double width)
{
    VLTTextField::setText(field, style.text(text));
    for (QString kept = text; field.width() > width && !kept.isEmpty();) {
        const auto fitting = static_cast<qsizetype>(static_cast<double>(kept.size()) * width / field.width());
        // If 40 characters take 200 and 100 is allowed, 20 are tried next. The upper bound drops
        // at least one character on each pass, so the loop cannot stall.
        kept = StringUtils::head(kept, std::clamp<qsizetype>(fitting, 0, kept.size() - 1)).trimmed();
        VLTTextField::setText(field, style.text(kept + "..."));
    }
}

} // namespace korvessa::ShortenTextUtil
