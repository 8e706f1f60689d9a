/*
 * Measures what opening pages costs: the longest single piece of work, the total work of the
 * athlete listing at two sizes, and the growth of resident memory over many pages. The timed
 * openings start from the settings page, so that they share one point of departure. Memory is read
 * from `/proc`, which ties this code to Linux.
 */
#include "bench/Measure.h"
#include "platform/io/Files.h"

#include <unistd.h>

#include <numeric>

namespace korvessa::bench {
namespace {

using enum ApplicationStates;

constexpr int kOpenings = 5;

double residentMebibytes()
{
    // The second field is the resident set in pages. With pages of 4096 bytes, 25600 of them make
    // 100 MiB.
    const double pages = Files::read("/proc/self/statm").value().split(' ').at(1).toDouble();
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

Result longestStall()
{
    AppDriver driver("tablet-hd", false, DemoOptions().athletes);
    driver.launch();
    const auto stallOf = [&](const PageRequest& request) {
        driver.open({.state = SETTINGS});
        return std::ranges::max(workOfOpening(driver, request));
    };
    // Taken before the loop, so that the web engine's first start goes into the remark and does
    // not weigh on the article page's samples.
    const double engineStart = stallOf(requestFor(driver, ARTICLE_DETAILS));

    Result worst{.baseline = bareFrame(driver.stage().stageSize())};
    for (const auto state :
         {LANDING, MY_TEAM_ARVANIA, SPORTS_LISTING, ATHLETES_LISTING, SPORTS_DETAILS, ATHLETE_DETAILS,
          ARTICLE_DETAILS, EVENTS_SCHEDULE, TEAM_ARVANIA_SHOP, DONATE, APP_SEARCH, ATHLETE_SEARCH,
          SEARCH_RESULTS, TWITTER_DETAILS, PHOTO_GALLERY, SETTINGS, TWITTER_AUTH, FACEBOOK_AUTH}) {
        const PageRequest request = requestFor(driver, state);
        const double stall = medianOf(kOpenings, [&] { return stallOf(request); });
        if (stall > worst.value) {
            worst.value = stall;
            worst.remark = QString("%1; the web engine's first start %2 ms")
                               .arg(nameOf(state))
                               .arg(engineStart, 0, 'f', 0);
        }
    }
    return worst;
}

Result athleteListing()
{
    const auto openingWith = [](int athletes) {
        AppDriver driver("tablet", false, athletes);
        driver.launch();
        return medianOf(kOpenings, [&] {
            driver.open({.state = SETTINGS});
            const Samples work = workOfOpening(driver, {.state = ATHLETES_LISTING});
            // The sum, unlike the maximum, does not shrink when the same work is merely split into
            // more pieces.
            return std::reduce(work.begin(), work.end());
        });
    };
    // The small listing is the baseline, so the ratio shows growth: 50,000 athletes are about 11
    // times 4,500.
    return {openingWith(50'000), openingWith(4'500)};
}

Result residentMemory()
{
    AppDriver driver("tablet", false, DemoOptions().athletes);
    driver.launch();
    std::vector<PageRequest> round;
    for (const auto state : {SPORTS_LISTING, SPORTS_DETAILS, ATHLETE_DETAILS, ATHLETES_LISTING,
                             MY_TEAM_ARVANIA, ARTICLE_DETAILS, PHOTO_GALLERY, APP_SEARCH, EVENTS_SCHEDULE}) {
        round.push_back(requestFor(driver, state));
    }
    const auto afterRounds = [&](int rounds) {
        for (int made = 0; made < rounds; ++made) {
            for (const PageRequest& request : round) {
                driver.open(request);
            }
            driver.chooseFromMenu("TODAY'S FEATURE");
            // The server keeps its list of requests in this very process, where it would show up
            // as growth of the app.
            driver.server().clearRequests();
        }
        return residentMebibytes();
    };
    const double early = afterRounds(5);
    // The rounds add up. With nine requests and one menu choice each, the baseline follows 50
    // pages and the value 500, so `early` has to be read first.
    return {.value = afterRounds(45), .baseline = early, .unit = "MiB"};
}

} // namespace korvessa::bench
