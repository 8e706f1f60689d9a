/*
 * Writes, reads and removes secrets through the key store of the desktop session, and checks what
 * happens when that is silent or absent. Reads answer through a callback, so the fixture turns
 * them into a plain call by running the event loop until the answer is in. A manual clock decides
 * when waiting for the store ends.
 */
#include "platform/io/SecretStore.h"

#include "platform/io/Settings.h"
#include "support/TemporaryStorage.h"
#include "support/Testing.h"

#include <QDir>

namespace korvessa {
namespace {

class SecretStoreTest : public testing::Test {
protected:
    Subscription startRead()
    {
        // The flag is shared by successive reads and has to be cleared first, or a read would take
        // the previous answer for its own.
        answered_ = false;
        return SecretStore::api().read("name", [this](const SecretStore::Secret& secret) {
            answered_ = true;
            secret_ = secret;
        });
    }

    SecretStore::Secret read()
    {
        const Subscription reading = startRead();
        EXPECT_TRUE(waitUntil([this] { return answered_; }));
        return secret_;
    }

    ManualClock clock_{testMoment()};
    TemporaryStorage storage_;
    bool answered_ = false;
    SecretStore::Secret secret_;
};

TEST_F(SecretStoreTest, KeepsBytesForOneStorageDirectoryUntilTheyAreRemoved)
{
    // The zero and the 0xff show that the secret is kept as bytes and not as text.
    const QByteArray bytes = QByteArray::fromHex("0a00ff01");
    bool stored = false;
    SecretStore::api().write("name", bytes, [&stored] { stored = true; });
    // The read starts without waiting for the write to report, so it must be served after it.
    EXPECT_EQ(read(), bytes) << "This test needs the key store that scripts/test sets up.";
    EXPECT_TRUE(stored);

    const QString ours = Files::storageDirectory();
    Files::setStorageDirectory(ours + "/other");
    EXPECT_FALSE(read());

    Files::setStorageDirectory(ours);
    SecretStore::api().remove("name");
    EXPECT_FALSE(read());
}

TEST_F(SecretStoreTest, ASilentKeyStoreIsWaitedForOnlyOnce)
{
    // The key store cannot answer while the event loop does not run.
    for (const Duration wait : {Settings::current().network.timeout, 0ms}) {
        const Subscription reading = startRead();
        clock_.advance(wait);
        EXPECT_TRUE(answered_);
        EXPECT_FALSE(secret_);
    }
    // Its late answer finds nobody waiting.
    SingletonScope::destroyAll();
    EXPECT_FALSE(read());
}

TEST_F(SecretStoreTest, WithoutAKeyStoreNothingIsKeptAndOneLineSaysSo)
{
    // In a process of its own, because a process keeps the bus that it has once found.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto writeTwice = [this] {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
        // Aborts if a write that cannot succeed reports success, which would spoil the expected
        // exit code.
        SecretStore::api().write("name", "a", [] { std::abort(); });
        SecretStore::api().write("name", "b");
        // Removing a directory succeeds only when it is empty, so this also proves that no secret
        // was put in a file instead.
        const bool isNothingKept = !read() && QDir().rmdir(Files::storageDirectory());
        std::_Exit(isNothingKept ? 0 : 1);
    };
    // The pattern covers the whole error output and allows one line break, so two writes and a
    // read may complain only once between them.
    EXPECT_EXIT(writeTwice(), testing::ExitedWithCode(0), "^korvessa.secrets: No key store[^\n]*\n$");
}

} // namespace
} // namespace korvessa
