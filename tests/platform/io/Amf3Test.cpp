/*
 * Compares encoded objects with literal bytes, reads them back, and feeds the decoder input that
 * it has to refuse with an empty result.
 */
#include "platform/io/Amf3.h"

#include "support/Testing.h"

namespace korvessa {
namespace {

TEST(Amf3, WritesTheBytesThatStoredRecordsHave)
{
    // A length is doubled and 1 is added to mark text written in place: 13 letters give 27, or 1b.
    // The value has 4 bytes in UTF-8, not 3, and gives 09.
    EXPECT_EQ(Amf3::encode({{"accessRequest", "a=é"}}),
              QByteArray::fromHex("0a0b01 1b") + "accessRequest" + QByteArray::fromHex("06 09") + "a=é\x01");
}

TEST(Amf3, LengthsOfEveryWidthReadBack)
{
    // The lengths lie where the header grows: 63 gives 127, which fits in one byte, and 64 gives
    // 129, which needs two.
    const std::pair<int, const char*> cases[] = {
        {0, "01"}, {63, "7f"}, {64, "8101"}, {8192, "818001"}, {1 << 20, "80c08001"}};
    for (const auto& [length, header] : cases) {
        const Amf3::Object object{{"k", QString(length, 'x')}};
        const QByteArray bytes = Amf3::encode(object);
        EXPECT_TRUE(bytes.toHex().startsWith(QByteArray("0a0b01036b06") + header)) << length;
        EXPECT_TRUE(Amf3::decode(bytes) == object) << length;
    }
}

TEST(Amf3, FollowsAReferenceToAnEarlierText)
{
    // An even number is a reference: 00 points to text 0, which is the key "k" itself, so keys
    // count as earlier texts.
    EXPECT_EQ(Amf3::decode(QByteArray::fromHex("0a0b01 036b 0600 01")), (Amf3::Object{{"k", "k"}}));
}

TEST(Amf3, RefusesDamagedAndForeignRecords)
{
    const QByteArray whole = Amf3::encode({{"name", "value"}});
    for (qsizetype length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(Amf3::decode(whole.first(length))) << length;
    }
    // In turn: a text instead of an object, a number as value, a length far beyond the data, and a
    // reference to text 4 where one text has been read.
    for (const char* hex :
         {"06036b", "0a0b01 036b 0405 01", "0a0b01 036b 06ffffffff 01", "0a0b01 036b 0608 01"}) {
        EXPECT_FALSE(Amf3::decode(QByteArray::fromHex(hex))) << hex;
    }
}

} // namespace
} // namespace korvessa
