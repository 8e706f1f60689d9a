/*
 * Holds the timing tools and the page requests that the measures share. Durations are read from a
 * steady clock around a callable, and medians are taken over repeated calls. Opening a page is cut
 * into separately timed pieces, so that a caller can take their maximum as the stall or their sum
 * as the total work. Pages that need content get it from the local data or the news service.
 */
#include "bench/Measure.h"

#include "app/model/twitter/TweetVO.h"
#include "content/local/LocalData.h"
#include "content/net/services/ContentServices.h"
#include "platform/events/Activity.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

namespace korvessa::bench {
namespace {

QList<Article> latestNews(AppDriver& driver)
{
    QList<Article> news;
    GetLatestNewsService service;
    const auto listening = service.on(GetLatestNewsServiceEvent::COMPLETE,
                                      [&](const auto& event) { news = event.data.value(); });
    service.load(1, 16);
    driver.wait(0ms);
    return news;
}

LightweightAthlete qualifiedAthlete()
{
    const auto athletes = LocalData::api().getAthletes();
    // Relies on the local data holding at least one athlete with this status, because the result
    // is dereferenced directly.
    return *std::ranges::find(athletes, "Qualified", &LightweightAthlete::athleteStatus);
}

} // namespace

double median(Samples samples)
{
    std::ranges::sort(samples);
    // An even count yields the upper of the two middle samples: of 8, the one at index 4. An empty
    // list makes `at` throw.
    return samples.at(samples.size() / 2);
}

double millisecondsOf(const Action& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(int count, const std::function<double()>& sample)
{
    Samples samples(count);
    std::ranges::generate(samples, sample);
    return median(samples);
}

double bareFrame(QSize size)
{
    constexpr int kFrames = 61;
    QImage screen = makeBitmap(size, Qt::white);
    const QImage leaving = makeBitmap(size, Qt::red);
    const QImage entering = makeBitmap(size, Qt::blue);
    int travelled = 0;
    return medianOf(kFrames, [&] {
        // Whole pixels per frame: a width of 768 gives 768 / 61 = 12, so the last frame stands at
        // 732 and both images are still in view.
        travelled += size.width() / kFrames;
        return millisecondsOf([&] {
            QPainter painter(&screen);
            painter.drawImage(-travelled, 0, leaving);
            painter.drawImage(size.width() - travelled, 0, entering);
        });
    });
}

Samples workOfOpening(AppDriver& driver, const PageRequest& request)
{
    Samples work{
        millisecondsOf([&] { driver.context().bus().dispatch(NavigationEvent::requestPage(request)); })};
    do {
        work.push_back(millisecondsOf([] { QCoreApplication::processEvents(); }));
        if (Activity::count() > 0) {
            // The sleep lies outside the timed pieces, so waiting for background work does not
            // count as work of the event loop.
            QThread::usleep(500);
        }
        // While background work runs, the clock is advanced by nothing, so that no timer comes due
        // ahead of the results. Otherwise it leaps to the next wait, which spares the real delay.
        const Duration step = Activity::count() > 0 ? 0ms : driver.clock().nextWait().value_or(0ms);
        work.push_back(millisecondsOf([&] { driver.clock().advance(step); }));
    } while (driver.isBusy() || Activity::count() > 0);
    // Takes in the events that the last clock step may have posted after the loop's own pass.
    work.push_back(millisecondsOf([] { QCoreApplication::processEvents(); }));
    return work;
}

PageRequest requestFor(AppDriver& driver, ApplicationStates state)
{
    using enum ApplicationStates;
    const auto with = [state](auto... items) {
        return PageRequest{.state = state, .data = PageData::of(items...)};
    };
    switch (state) {
    case SPORTS_DETAILS:
        return with(qualifiedAthlete().ngb.id);
    case ATHLETE_DETAILS:
        return with(qualifiedAthlete().id, qualifiedAthlete().lastName);
    case ARTICLE_DETAILS:
        return with(latestNews(driver).first().id);
    case PHOTO_GALLERY:
        return with(LocalData::getImages(latestNews(driver)));
    case SEARCH_RESULTS:
        return with(QString("Havenport"));
    case ATHLETE_SEARCH:
        return with(LocalData::api().getNGBs());
    case TWITTER_DETAILS:
        return with(TweetVO("See you in Havenport! #GoTeamArvania", "ArvSwimming", ""));
    default:
        return with();
    }
}

} // namespace korvessa::bench
