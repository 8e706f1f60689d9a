/*
 * Runs the measures and judges each by the ratio of its figure to its baseline. Without an
 * argument the program starts itself once for each entry of the table and gathers the exit codes;
 * with a name it takes that measure itself. It exits with 0 within the limits, 1 beyond them and 2
 * for an unknown name.
 */
#include "bench/Measure.h"
#include "platform/mvc/Singleton.h"
#include "platform/native/System.h"

#include <QProcess>

#include <array>
#include <cstdio>

namespace {

using namespace korvessa::bench;

struct Measure {
    const char* name;
    Result (*take)();
    // The highest passing ratio: 1.25 lets a baseline of 1750 ms grow to 2187.5 ms.
    double limit;
    /// For the slowest run, where a measure has one.
    double worstLimit = 0;
};

constexpr std::array kMeasures{
    Measure{"start-to-splash", startToSplash, 2}, Measure{"start-to-landing", startToLanding, 1.25, 1.3},
    Measure{"slide-frame", slideFrame, 1.5},      Measure{"scroll-frame", scrollFrame, 5},
    Measure{"longest-stall", longestStall, 100},  Measure{"sync-50000", athleteSync, 2},
    Measure{"listing-50000", athleteListing, 15}, Measure{"memory-500-pages", residentMemory, 1.1},
};

bool isWithinLimit(const Measure& measure)
{
    const korvessa::SingletonScope singletons;
    const Result result = measure.take();
    const double ratio = result.value / result.baseline;
    const double worstRatio = result.worst.value_or(0) / result.baseline;
    // A measure that reports a slowest run needs a `worstLimit` as well, because the default of 0
    // fails every positive time.
    const bool isWorstWithin = !result.worst || worstRatio <= measure.worstLimit;
    const bool isWithin = ratio <= measure.limit && isWorstWithin && !testing::Test::HasFailure();
    std::printf("%-17s %6.2f x  limit %6.2f x  %-4s  (%.2f against %.2f %s) %s\n", measure.name, ratio,
                measure.limit, isWithin ? "ok" : "OVER", result.value, result.baseline,
                qPrintable(result.unit), qPrintable(result.remark));
    if (result.worst) {
        std::printf("%-17s %6.2f x  limit %6.2f x  (worst run, %.2f %s)\n", "", worstRatio,
                    measure.worstLimit, *result.worst, qPrintable(result.unit));
    }
    return isWithin;
}

} // namespace

/// Takes the measure that is named, or every measure, each in a process of its own.
int main(int argc, char** argv)
{
    const QString wanted = argc > 1 ? argv[1] : "";
    const korvessa::System system(argc, argv);
    if (wanted.isEmpty()) {
        const auto isOver = [&](const Measure& measure) {
            // Qt returns negative codes for a process that crashed or could not start, so these
            // count as over the limit too.
            return QProcess::execute(argv[0], {measure.name}) != 0;
        };
        // Counting visits the whole table, so the later measures still run and print after one has
        // failed.
        return std::ranges::count_if(kMeasures, isOver) > 0 ? 1 : 0;
    }

    const auto measure = std::ranges::find(kMeasures, wanted, &Measure::name);
    if (measure == kMeasures.end()) {
        std::fprintf(stderr, "There is no measure named %s.\n", qPrintable(wanted));
        return 2;
    }
    return isWithinLimit(*measure) ? 0 : 1;
}
