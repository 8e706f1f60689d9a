#include "app/util/ShortenTextUtil.h"

#include "app/util/StringUtils.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"

namespace korvessa::ShortenTextUtil {

bool cutLines(TextField& field, int lines, const QString& suffix)
{
    field.setCondenseWhite(true);
    if (field.numLines() <= lines) {
        return false;
    }
    field.setHtmlText(escapeMarkup(field.plainText().left(field.lineOffset(lines)) + suffix));
    return true;
}

QString cutText(const QString& text, int characters, const QString& suffix)
{
    return text.size() > characters ? StringUtils::head(text, characters) + suffix : text;
}

} // namespace korvessa::ShortenTextUtil
