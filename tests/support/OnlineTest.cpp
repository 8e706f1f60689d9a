/*
 * Runs network code against a local demo server by way of a settings file in the test's own
 * storage. The constructor gives the server its time and points the settings at it, and the
 * destructor puts the defaults back, since the current settings outlive the test. Tests then start
 * requests and call settle(), which moves the manual clock only when waiting alone would not end
 * them.
 */
#include "support/OnlineTest.h"

#include "platform/events/Activity.h"
#include "platform/io/Settings.h"

namespace korvessa {

OnlineTest::OnlineTest(int athletes) : server_({.athletes = athletes})
{
    server_.setNow(testMoment());
    pointSettingsAt(server_.origin());
}

OnlineTest::~OnlineTest()
{
    Settings::setCurrent(Settings::defaults());
}

void OnlineTest::settle()
{
    const auto isQuiet = [this] {
        // Time jumps only when stalled requests are all that is left: with 2 stalled out of 3
        // activities the third may still finish by itself, with 2 out of 2 only the timeout can
        // end them.
        if (server_.stalledCount() > 0 && server_.stalledCount() == Activity::count()) {
            clock_.advance(Settings::current().network.timeout);
            // Until the server has noticed, the next request would seem stalled too.
            server_.releaseStalled();
            waitUntil([this] { return server_.stalledCount() == 0 || Activity::count() > 0; });
        }
        return Activity::count() == 0;
    };
    EXPECT_TRUE(waitUntil(isQuiet, &clock_));
}

void OnlineTest::forEachFailure(const QByteArrayList& badBodies, const Action& check)
{
    {
        SCOPED_TRACE("refused connection");
        pointSettingsAt("http://127.0.0.1:1");
        check();
        // The faults below act inside the server, so requests have to reach it again first.
        pointSettingsAt(server_.origin());
    }
    std::vector<std::pair<QByteArray, DemoFault>> faults{{"error status", DemoFault::answer("{}", 500)},
                                                         {"stall", DemoFault::stall()},
                                                         {"truncated body", DemoFault::truncate()}};
    for (const QByteArray& body : badBodies) {
        faults.emplace_back("the body " + body, DemoFault::answer(body));
    }
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name.constData());
        server_.setFault("/", fault);
        check();
    }
    server_.clearFaults();
}

QStringList OnlineTest::takeTargets()
{
    QStringList targets;
    for (const DemoRequest& request : server_.requests()) {
        targets << request.target;
    }
    server_.clearRequests();
    return targets;
}

void OnlineTest::pointSettingsAt(const QString& origin)
{
    const QString path = Files::storagePath("settings.ini");
    EXPECT_TRUE(server_.writeSettings(path));
    // The server writes its own origin into the file; swapping that text redirects the app, and
    // leaves the file as it was when both origins are equal.
    Files::write(path, Files::read(path).value().replace(server_.origin().toUtf8(), origin.toUtf8()));
    Settings::setCurrent(Settings::fromFile(path));
}

} // namespace korvessa
