/*
 * Turns a map of texts into one AMF3 object and back. `encode` writes the object marker, then name
 * and value pairs, then an empty name as the end. `decode` walks the same layout through a
 * `Reader`, which consumes its view from the front and remembers texts for back references.
 * Damaged input gives nothing, never a partial map.
 */
#include "platform/io/Amf3.h"

#include <QStringList>

namespace korvessa::Amf3 {
namespace {

/// The object marker, "dynamic with no sealed members", and an empty class name.
constexpr QByteArrayView kAnonymousObject = "\x0A\x0B\x01";
constexpr QByteArrayView kStringMarker = "\x06";

// An integer takes up to three bytes of seven bits, each flagged when more follow, then a whole byte.
constexpr quint32 kMoreFollows = 0x80;
constexpr quint32 kSevenBits = 0x7F;
constexpr int kFlaggedBytes = 3;

// Writes the highest bits first and leaves out leading zero groups: 300 becomes 82 2C. From
// 2097152 (2 to the power of 21) on, all four bytes are needed, and that number becomes 80 C0 80
// 00. Its first group is zero but must still be written, because a reader takes eight bits from a
// byte only after three flagged ones.
void appendInteger(QByteArray& out, quint32 value)
{
    const int lastBits = value >> (7 * kFlaggedBytes) == 0 ? 7 : 8;
    const quint32 head = value >> lastBits;
    for (int shift = 7 * (kFlaggedBytes - 1); shift >= 0; shift -= 7) {
        if (lastBits == 8 || head >> shift != 0) {
            out.append(static_cast<char>((head >> shift & kSevenBits) | kMoreFollows));
        }
    }
    out.append(static_cast<char>(value - (head << lastBits)));
}

void appendString(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The odd header marks a text written in full, so "abc" gets 7. The length counts UTF-8 bytes,
    // not characters. Back references are never written.
    appendInteger(out, static_cast<quint32>(utf8.size()) * 2 + 1);
    out.append(utf8);
}

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    bool skip(QByteArrayView expected)
    {
        // A mismatch consumes nothing.
        if (!rest_.startsWith(expected)) {
            return false;
        }
        rest_ = rest_.sliced(expected.size());
        return true;
    }

    /// An odd header gives the length of a new text, an even one the position of an earlier text.
    std::optional<QString> string()
    {
        const auto header = integer();
        if (!header) {
            return std::nullopt;
        }
        const qsizetype number = *header / 2;
        if (*header % 2 == 0) {
            // Header 4 means the third text remembered. A position not yet filled is damage.
            return number < seen_.size() ? std::optional(seen_[number]) : std::nullopt;
        }
        if (number > rest_.size()) {
            return std::nullopt;
        }

        QString text = QString::fromUtf8(rest_.first(number));
        rest_ = rest_.sliced(number);
        // Empty texts take no position; counting them would shift later references. Names and
        // values share one list.
        if (!text.isEmpty()) {
            seen_ << text;
        }
        return text;
    }

private:
    std::optional<quint32> integer()
    {
        quint32 value = 0;
        for (int count = 0; !rest_.isEmpty(); ++count) {
            const quint32 byte = static_cast<quint8>(rest_.front());
            rest_ = rest_.sliced(1);
            if (count == kFlaggedBytes) {
                // The fourth byte ends the number whatever its top bit, so the result has at most
                // 29 bits.
                return value << 8 | byte;
            }
            value = value << 7 | (byte & kSevenBits);
            if ((byte & kMoreFollows) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    // Only a view: the bytes given to the constructor must outlive the reader.
    QByteArrayView rest_;
    QStringList seen_;
};

} // namespace

QByteArray encode(const Object& object)
{
    QByteArray out = kAnonymousObject.toByteArray();
    for (const auto& [name, value] : object) {
        appendString(out, name);
        out.append(kStringMarker);
        appendString(out, value);
    }
    appendString(out, {});
    return out;
}

std::optional<Object> decode(const QByteArray& bytes)
{
    Reader reader(bytes);
    if (!reader.skip(kAnonymousObject)) {
        return std::nullopt;
    }

    Object object;
    while (const auto name = reader.string()) {
        if (name->isEmpty()) {
            return object;
        }
        const auto value = reader.skip(kStringMarker) ? reader.string() : std::nullopt;
        if (!value) {
            break;
        }
        // When a name is repeated, the last value wins.
        object[*name] = *value;
    }
    // Reached when a value is bad or the data ends before the closing empty name.
    return std::nullopt;
}

} // namespace korvessa::Amf3
