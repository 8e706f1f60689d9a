/*
 * Checks the driver's wait against real sockets: a local server answers one request slowly and
 * leaves another open, and the test compares the answers and the line that is printed. The fixture
 * shortens the network limit to one second and puts the default settings back when it is
 * destroyed. The server lives on the test's own thread, so it makes progress only while events are
 * processed there.
 */
#include "support/Driver.h"

#include "platform/io/Http.h"
#include "platform/io/Settings.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace korvessa {
namespace {

constexpr int kTrickledBytes = 80;
// Eighty bytes at 100 ms apiece take about eight seconds, well past the fixture's one-second
// limit. The slow answer can arrive whole only if that limit is not counted in real time from the
// start of the request.
constexpr int kTrickleStep = 100; // real milliseconds

/// Answers "/trickle" one byte at a time, a little apart in real time, and "/still" never.
class TricklingServer {
public:
    TricklingServer()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [socket, head = QByteArray()]() mutable {
                                     // A request may arrive in several pieces, so each connection
                                     // gathers its own head until the blank line that ends it.
                                     head += socket->readAll();
                                     if (head.startsWith("GET /trickle") && head.endsWith("\r\n\r\n")) {
                                         trickle(*socket);
                                     }
                                 });
            }
        });
    }

    [[nodiscard]] QString origin() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    static void trickle(QTcpSocket& socket)
    {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kTrickledBytes) + "\r\n\r\n");
        // As a child of the socket, the timer goes with it and cannot fire on a destroyed one.
        auto* timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket, timer, sent = 0]() mutable {
            socket.write("x");
            if (++sent == kTrickledBytes) {
                timer->stop();
            }
        });
        timer->start(kTrickleStep);
    }

    QTcpServer server_;
};

class DriverTest : public testing::Test {
protected:
    DriverTest()
    {
        Settings settings = Settings::current();
        settings.network.timeout = 1s;
        Settings::setCurrent(settings);
    }
    ~DriverTest() override { Settings::setCurrent(Settings::defaults()); }

    Driver driver;
    TricklingServer server;
};

TEST_F(DriverTest, MovesTheClockOnOnlyOverStillWorkAndSaysWhatTheMoveEnded)
{
    std::vector<std::pair<QString, Http::Body>> answers;
    Subscriptions requests;
    for (const char* path : {"/trickle", "/still"}) {
        requests += Http::get(server.origin() + path,
                              [&answers, path](const Http::Body& body) { answers.emplace_back(path, body); });
    }
    testing::internal::CaptureStdout();
    driver.wait(0ms);
    const std::string printed = testing::internal::GetCapturedStdout();

    // The silent request is ended without a body, and only after the slow one has arrived whole.
    EXPECT_THAT(answers, testing::ElementsAre(testing::Pair("/trickle", QByteArray(kTrickledBytes, 'x')),
                                              testing::Pair("/still", std::nullopt)));
    EXPECT_EQ(printed, "moved the clock on by the network limit, which ended: GET " +
                           server.origin().toStdString() + "/still\n");
}

} // namespace
} // namespace korvessa
