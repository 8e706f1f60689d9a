/*
 * Measures how long the app takes to start and to fill its athlete store. Starts are timed from
 * outside: a program runs as a child process until a given line appears in its error output. The
 * splash is held against a bare window, the landing page against the app's fixed waits, and the
 * sync against merely parsing the pages and writing the file states that a first sync produced.
 * That sync runs inside this process, against the demo server.
 */
#include "bench/Measure.h"
#include "content/local/LocalData.h"
#include "content/net/facades/AthleteSyncFacade.h"
#include "content/net/facades/FacadeEvents.h"
#include "platform/io/Http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>

namespace korvessa::bench {
namespace {

constexpr int kRuns = 7;

/// The time from starting a program beside this one until it logs `line`.
double startUntil(const QString& program, const QStringList& arguments, const QByteArray& line)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "korvessa.progress.debug=true");
    // Without this, Qt may send its messages elsewhere, such as to the system journal, and the
    // loop below would never see the line.
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);

    const double time = millisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        // The log is searched as a whole, because a line can arrive split over several reads.
        for (QByteArray log; !log.contains(line); log += process.readAll()) {
            // False when the program has ended or has been silent for Qt's default of 30 seconds.
            if (!process.waitForReadyRead()) {
                throw std::runtime_error(program.toStdString() + " never logged " + line.toStdString());
            }
        }
    });
    // Ending the program lies outside the timed span.
    process.kill();
    process.waitForFinished();
    return time;
}

double firstStartUntil(const DemoServer& server, const QByteArray& line)
{
    // Has to outlive the program that uses it, which holds because `startUntil` kills that program
    // and waits for it before returning.
    const TemporaryStorage storage;
    const QString settings = Files::storagePath("settings.ini");
    EXPECT_TRUE(server.writeSettings(settings));
    return startUntil("korvessa",
                      {"--device", "tablet", "--settings", settings, "--storage", Files::storageDirectory()},
                      line);
}

double syncIntoAnEmptyStore()
{
    // Singletons go before the file does, so that none of them carries loaded data over into the
    // next run.
    SingletonScope::destroyAll();
    Files::remove(Files::storagePath(LocalData::kFileName));
    Context context;
    AthleteSyncFacade sync(context);
    QEventLoop loop;
    // This event ends the timed span. It has to come after `load` has returned, because a `quit`
    // before `exec` has no effect.
    const auto listening = context.bus().on(AthletesSyncFacadeEvent::COMPLETE, [&] { loop.quit(); });
    return millisecondsOf([&] {
        sync.load();
        loop.exec();
    });
}

} // namespace

Result startToSplash()
{
    const DemoServer server;
    Samples app;
    Samples bare;
    for (int run = 0; run < 2 * kRuns; ++run) {
        // The two programs take turns, so that a passing load on the machine falls on both sets of
        // samples.
        app.push_back(firstStartUntil(server, "First frame"));
        bare.push_back(startUntil("korvessa-bare-window", {}, "First frame"));
    }
    return {median(app), median(bare)};
}

Result startToLanding()
{
    // The pause after the probe, the one before the slide, the slide, and the pause before loading.
    constexpr double kFixedWaits = 1000 + 50 + 200 + 500;
    constexpr int kYear = 365;
    constexpr int kStartsEach = 8;
    struct Content {
        const char* name;
        int days;
        bool failsThumbnails;
    };
    // A long drawer, and thumbnails that cannot be decoded, change when the drawer's pictures come.
    constexpr std::array kContents{Content{"demo", 0, false}, Content{"year", kYear, false},
                                   Content{"year-no-thumbs", kYear, true}};

    Samples all;
    QStringList remarks;
    for (const Content& content : kContents) {
        const DemoServer server({.days = content.days, .thumbnailsFail = content.failsThumbnails});
        // Untimed: the server builds each answer when first asked, where a fan's services have theirs ready.
        firstStartUntil(server, "Page ready");
        Samples starts(kStartsEach);
        std::ranges::generate(starts, [&] { return firstStartUntil(server, "Page ready"); });
        remarks.append(QString("%1 %2/%3")
                           .arg(content.name)
                           .arg(median(starts), 0, 'f', 0)
                           .arg(std::ranges::max(starts), 0, 'f', 0));
        all.insert(all.end(), starts.begin(), starts.end());
    }
    // Median and worst are taken over all 24 starts, eight for each content. The baseline adds up
    // to 1750 ms, so a median of 2100 ms gives a ratio of 1.2.
    return {.value = median(all),
            .baseline = kFixedWaits,
            .remark = "median/worst: " + remarks.join(", "),
            .worst = std::ranges::max(all)};
}

Result athleteSync()
{
    AppDriver driver("tablet", false, 50'000);
    DemoServer& server = driver.server();

    // A first sync shows which pages are read and which files are written.
    QByteArrayList files;
    // The hook never sets a fault. It uses the moment of each request to copy the store as it
    // stands, empty while there is no file yet. It runs on a server thread, so this thread leaves
    // `files` alone until the sync is over and the hook is removed.
    server.setFaultHook([&files, store = Files::storagePath(LocalData::kFileName)](const DemoRequest&) {
        files.append(Files::read(store).value_or(QByteArray()));
        return std::nullopt;
    });
    syncIntoAnEmptyStore();
    server.clearFaults();
    // No request follows the last write, so the final state has to be read here.
    files.append(Files::read(Files::storagePath(LocalData::kFileName)).value());

    // From here on the server only hands the pages out, so that its own work is not measured.
    QByteArrayList pages;
    // `requests` returns a copy, so the fetches made inside the loop do not lengthen the list
    // being walked.
    for (const DemoRequest& request : server.requests()) {
        const auto fetching =
            Http::get(server.origin() + request.target, [&](const Http::Body& page) { pages.append(*page); });
        driver.wait(0ms);
        server.setFault(request.target, DemoFault::answer(pages.last()));
    }

    const auto bareSync = [&] {
        for (const QByteArray& page : pages) {
            QJsonDocument::fromJson(page);
        }
        for (const QByteArray& bytes : files) {
            QSaveFile file(Files::storagePath("bare.json"));
            // A failed write does not stop the run. It is recorded as a test failure, which `main`
            // counts against the measure even if the times are good.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                        file.commit());
        }
    };
    Samples app;
    Samples bare;
    for (int run = 0; run < kRuns; ++run) {
        app.push_back(syncIntoAnEmptyStore());
        bare.push_back(millisecondsOf(bareSync));
    }
    return {median(app), median(bare)};
}

} // namespace korvessa::bench
