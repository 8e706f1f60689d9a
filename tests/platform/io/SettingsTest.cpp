/*
 * Writes small ini texts to a file in temporary storage and checks what fromFile makes of them. A
 * good file is laid over the defaults, while a bad one throws a SettingsError whose message names
 * the line or the key.
 */
#include "platform/io/Settings.h"

#include "support/TemporaryStorage.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

class SettingsTest : public testing::Test {
protected:
    Settings read(const QByteArray& ini)
    {
        Files::write(path_, ini);
        return Settings::fromFile(path_);
    }

    TemporaryStorage storage_;
    // Declared after storage_ because members are initialised in that order, and the path is to be
    // made once the temporary storage exists.
    QString path_ = Files::storagePath("my.ini");
};

TEST_F(SettingsTest, AFileOverridesTheDefaultsKeyByKey)
{
    // Mixes both kinds of line ending, a comment, and keys with and without spaces around the
    // equals sign. A value runs from the first equals sign to the end of the line, so "a=b,c;d"
    // stays whole.
    const Settings settings = read("; mine\r\n[content]\r\nmedia_origin=http://127.0.0.1:8080\r\n"
                                   "[twitter]\nconsumer_secret = a=b,c;d\n[network]\ntimeout_ms = 250");

    EXPECT_EQ(settings.content.mediaOrigin, "http://127.0.0.1:8080");
    EXPECT_EQ(settings.twitter.consumerSecret, "a=b,c;d");
    EXPECT_EQ(settings.network.timeout, 250ms);
    // This key is not in the file, though others of its section are, so a section is not replaced
    // as a whole.
    EXPECT_EQ(settings.content.serviceOrigin, Settings::defaults().content.serviceOrigin);
    EXPECT_EQ(settings.facebook.appId, "508273619440285");
}

TEST_F(SettingsTest, ABadFileIsExplainedInOneLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[web]\nshop = http://a.example", "my.ini:2: unknown key web/shop"},
        {"[web]\n\nnonsense", "my.ini:3: expected [section] or key = value"},
        {"[web]\nshop_origin = http://a.example/", "web/shop_origin must be an http or https origin"},
        {"[web]\nprobe_url = file:///etc/passwd", "web/probe_url must be an http or https address"},
        {"[twitter]\ndomain = a b", "twitter/domain must be a host name"},
        {"[facebook]\napp_id =", "facebook/app_id must be given a value"},
        {"[network]\ntimeout_ms = soon", "network/timeout_ms must be a positive number"},
    };
    // Nothing has been written yet in this test, so this is the case of a missing file. It has to
    // come before the loop, which creates one.
    EXPECT_THROW(Settings::fromFile(path_), SettingsError);
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { read(bad.first); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr(bad.second)));
    }
}

} // namespace
} // namespace korvessa
