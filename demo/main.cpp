/*
 * Runs the demo server from the command line until SIGTERM or SIGINT arrives. The signals are
 * blocked before anything can start a thread, because threads inherit the mask and the signal must
 * stay pending for `sigwait`. The server lives inside the `try` block, so its destructor runs
 * before the program returns. A `std::runtime_error` from the start or the settings ends in a
 * message and exit code 2.
 */
#include "demo/DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>
#include <memory>
#include <stdexcept>

using korvessa::DemoOptions;
using korvessa::DemoServer;

namespace {

/// The app stores picture addresses, port included, from one run to the next, so the same port is tried
/// first.
constexpr int kUsualPort = 24012;
constexpr int kMaxPort = 65535;
constexpr int kMaxAthletes = 1'000'000;
constexpr int kMaxDays = 10'000;
constexpr int kFailureStatus = 2;

int number(const QCommandLineParser& parser, const QString& option, int max)
{
    // `toInt` also refuses trailing text and overflow: for a maximum of 10000, "12x" and "10001"
    // both throw. An option left out yields its default.
    bool isNumber = false;
    const int value = parser.value(option).toInt(&isNumber);
    if (!isNumber || value < 0 || value > max) {
        throw std::runtime_error(
            QString("--%1 needs a number from 0 to %2").arg(option).arg(max).toStdString());
    }
    return value;
}

std::unique_ptr<DemoServer> startServer(const QCommandLineParser& parser)
{
    // Read outside the `try`, so that a bad number is reported and not taken for a busy port.
    DemoOptions options{.athletes = number(parser, "athletes", kMaxAthletes),
                        .days = number(parser, "days", kMaxDays),
                        .thumbnailsFail = parser.isSet("failing-thumbnails"),
                        .port = number(parser, "port", kMaxPort),
                        .recordsRequests = false};
    try {
        return std::make_unique<DemoServer>(options);
    } catch (const std::runtime_error&) {
        // True only for a port given on the command line, not for the default; a port asked for
        // explicitly is never swapped for another.
        if (parser.isSet("port")) {
            throw;
        }
    }
    options.port = 0;
    return std::make_unique<DemoServer>(options);
}

/// Blocks the signals in this thread and in all that it starts, which leaves them to `sigwait`.
sigset_t blockStopSignals()
{
    sigset_t stopSignals{};
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

} // namespace

int main(int argc, char** argv)
{
    const sigset_t stopSignals = blockStopSignals();
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Korvessa's outside services, on loopback only.");
    parser.addHelpOption();
    parser.addOptions({
        {"settings-out", "Once listening, write the app's settings to <file>.", "file"},
        {"athletes", "Serve <count> athletes.", "count", QString::number(DemoOptions().athletes)},
        {"days", "List <count> featured days, if more than the packaged ones.", "count", "0"},
        {"failing-thumbnails", "Answer every day's thumbnail with bytes that are no picture."},
        {"port", QString("Listen on <port>; 0 takes a free one. Default: %1 if it is free.").arg(kUsualPort),
         "port", QString::number(kUsualPort)},
    });
    // Exits by itself for `--help` and for unknown options.
    parser.process(application);

    try {
        const auto server = startServer(parser);
        const QString settingsPath = parser.value("settings-out");
        if (parser.isSet("settings-out") && !server->writeSettings(settingsPath)) {
            throw std::runtime_error("cannot write " + settingsPath.toStdString());
        }
        // Flushed at once, since the process now sleeps and a reader behind a pipe would wait for
        // the line.
        std::cout << "Demo server listening on " << server->origin().toStdString() << '\n' << std::flush;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::runtime_error& error) {
        std::cerr << "korvessa-demo-server: " << error.what() << '\n';
        return kFailureStatus;
    }
    return 0;
}
