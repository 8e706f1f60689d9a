/*
 * Trims, capitalizes and cuts strings, with lengths counted in UTF-16 units. Cutting at a word
 * starts from the plain cut, which never ends on half a surrogate pair.
 */
#include "app/util/StringUtils.h"

#include <algorithm>

namespace korvessa::StringUtils {
namespace {

bool isWordCharacter(QChar character)
{
    constexpr char16_t kLastBasicLatin = 0x7F;
    // Letters beyond ASCII do not count, so capitalize leaves a leading "é" as it is.
    return character.unicode() <= kLastBasicLatin && (character.isLetterOrNumber() || character == '_');
}

bool isSpace(QChar character)
{
    return character.isSpace();
}

void chopWhile(QString& text, bool (*matches)(QChar))
{
    while (!text.isEmpty() && matches(text.back())) {
        text.chop(1);
    }
}

} // namespace

QString capitalize(const QString& text)
{
    QString result = text.mid(std::ranges::find_if_not(text, isSpace) - text.begin());
    if (!result.isEmpty() && isWordCharacter(result[0])) {
        result[0] = result[0].toUpper();
    }
    return result;
}

QString truncate(const QString& text, int maxLength, const QString& suffix)
{
    const qsizetype room = std::max<qsizetype>(maxLength - suffix.size(), 0);
    if (text.size() <= room) {
        return text;
    }
    QString piece = head(text, room);
    // "Hello world" with a limit of 10 and "..." has room for 7: "Hello w" ends inside a word, so
    // it goes back to "Hello". A single long word leaves only the suffix.
    if (!text[room].isSpace()) {
        chopWhile(piece, isWordCharacter);
        chopWhile(piece, isSpace);
    }
    return piece + suffix;
}

QString head(const QString& text, qsizetype length)
{
    const QString piece = text.left(length);
    return !piece.isEmpty() && piece.back().isHighSurrogate() ? piece.chopped(1) : piece;
}

} // namespace korvessa::StringUtils
