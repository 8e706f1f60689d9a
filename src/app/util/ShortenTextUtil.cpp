#include "app/util/ShortenTextUtil.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/StringUtils.h"
#include "platform/text/TextField.h"

namespace korvessa::ShortenTextUtil {

void fitLines(TextField& field, int lines, const std::function<QString(const QString&)>& toMarkup)
{
    if (field.numLines() <= lines) {
        return;
    }
    QString kept = field.plainText().left(field.lineOffset(lines));
    while (field.numLines() > lines && !kept.isEmpty()) {
        // The blank stays, so that the dots do not become part of an address before them.
        const qsizetype blank = kept.lastIndexOf(' ');
        kept = blank > 0 ? kept.left(blank + 1) : StringUtils::head(kept, kept.size() - 1);
        field.setHtmlText(toMarkup(kept + "..."));
        kept = kept.trimmed();
    }
}

std::shared_ptr<TextField> createFitted(const TextStyle& style, const QString& text, double width, int lines)
{
    auto field = VLTTextField::create(style.text(text), TextFieldOptions::wrapped(width));
    fitLines(*field, lines, [&style](const QString& kept) { return style.text(kept); });
    return field;
}

QString cutText(const QString& text, int characters)
{
    return text.size() > characters ? StringUtils::head(text, characters) + "..." : text;
}

void fitWidth(TextField& field, const TextStyle& style, const QString& text, double width)
{
    VLTTextField::setText(field, style.text(text));
    for (QString kept = text; field.width() > width && !kept.isEmpty();) {
        const auto fitting = static_cast<qsizetype>(static_cast<double>(kept.size()) * width / field.width());
        kept = StringUtils::head(kept, std::clamp<qsizetype>(fitting, 0, kept.size() - 1)).trimmed();
        VLTTextField::setText(field, style.text(kept + "..."));
    }
}

} // namespace korvessa::ShortenTextUtil
