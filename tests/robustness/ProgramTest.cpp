/*
 * Starts the real executable against a demo server and judges it from outside, by the files in its
 * storage, its exit status and its error output. The sync tests start the program, wait until a
 * given request reaches the server, kill it and then parse what is on disk. Storage outlives each
 * run within a test, so a later start goes on from what the killed one left.
 */
#include "demo/DemoServer.h"
#include "platform/io/Amf3.h"
#include "platform/io/Json.h"
#include "platform/io/Xml.h"
#include "support/TemporaryStorage.h"
#include "support/Testing.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <sys/resource.h>

#include <csignal>

namespace korvessa {
namespace {

using testing::AnyOf;

/// Runs the real program in a process of its own.
class Program : public testing::Test {
protected:
    Program()
    {
        EXPECT_TRUE(server_.writeSettings(Files::storagePath("settings.ini")));
        app_.setProgram(KORVESSA_PROGRAM);
        app_.setArguments({"--device", "phone", "--storage", Files::storageDirectory(), "--settings",
                           Files::storagePath("settings.ini")});
    }

    bool startUntilItAsksFor(const QString& prefix)
    {
        // Requests of an earlier run would otherwise satisfy the wait at once.
        server_.clearRequests();
        app_.start();
        return waitUntil([&] { return !server_.requests(prefix).empty(); });
    }

    void kill()
    {
        // A program that has already ended by itself fails here, with its error output. Waiting
        // for the end below keeps the checks from reading files that are still being written.
        EXPECT_EQ(app_.state(), QProcess::Running) << app_.readAllStandardError().toStdString();
        app_.kill();
        app_.waitForFinished();
    }

    static QJsonValue store() { return Json::parse(stored("korvessa.json").value_or("{}")); }
    static qsizetype storedAthletes() { return store()["lwAthletes"].toObject().size(); }
    static std::optional<QByteArray> stored(const QString& name)
    {
        return Files::read(Files::storagePath(name));
    }

    TemporaryStorage storage_;
    DemoServer server_;
    QProcess app_;
};

TEST_F(Program, KilledAtAnyMomentOfItsSyncItLeavesWholeFilesAndStartsAgain)
{
    QRandomGenerator random(2012);
    for (const char* step :
         {"/sitecore/", "/dataservice/athletes/lightweight/1/", "/dataservice/athletes/lightweight/2/",
          "/dataservice/athletes/lightweight/3/", "/dataservice/athletes/lightweight/4/"}) {
        // At most two kills for each step, and no more once the store is marked as updated.
        for (int tries = 0; tries < 2 && !store()["updated"].toBool(); ++tries) {
            ASSERT_TRUE(startUntilItAsksFor(step)) << step;
            QThread::msleep(random.bounded(150));
            kill();

            EXPECT_TRUE(store().isObject());
            // Only whole pages may be stored: a count such as 3000 would mean that part of a page
            // got in.
            EXPECT_THAT(storedAthletes(), AnyOf(0, 2000, 4000, 4500));
            const auto config = stored("config.xml");
            EXPECT_TRUE(!config || XmlElement::parse(*config));
            const auto record = stored("athleteSync.korvessa");
            EXPECT_TRUE(!record || Amf3::decode(*record));
        }
    }

    ASSERT_TRUE(startUntilItAsksFor("/dataservice/content/featured"));
    kill();
    EXPECT_EQ(storedAthletes(), 4500);
}

TEST_F(Program, WhenTheDiskFillsUpItKeepsTheLastWholeStoreAndGoesOn)
{
    // This runs in the child before the program is loaded. With SIGXFSZ ignored, a write that
    // would take a file past 1,000,000 bytes fails with an error instead of ending the process.
    app_.setChildProcessModifier([] {
        // Room for the first page of athletes, and not for the second.
        const rlimit size{1'000'000, 1'000'000};
        setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_IGN);
    });
    ASSERT_TRUE(startUntilItAsksFor("/dataservice/content/featured"));
    kill();

    EXPECT_EQ(storedAthletes(), 2000);
    EXPECT_FALSE(store()["updated"].toBool());
}

TEST_F(Program, BadOptionsAndSettingsGiveOneLineAndStatusTwo)
{
    Files::write(Files::storagePath("bad.ini"), "[content]\ncolour=red\n");
    for (const QStringList& arguments :
         {QStringList{"--device", "watch"}, {"--settings", Files::storagePath("bad.ini")}}) {
        app_.setArguments(arguments);
        app_.start();
        ASSERT_TRUE(app_.waitForFinished());

        EXPECT_EQ(app_.exitCode(), 2);
        EXPECT_EQ(app_.readAllStandardError().count('\n'), 1);
    }
}

} // namespace
} // namespace korvessa
