/*
 * Runs the sync as a loop of events: `load` asks for page 1, and each answer with athletes asks
 * for the next page on the same call object.
 */
#include "content/net/facades/AthleteSyncFacade.h"

#include "content/local/LocalData.h"

#include <QLoggingCategory>

namespace korvessa {
namespace {

Q_LOGGING_CATEGORY(syncLog, "korvessa.sync", QtWarningMsg)

constexpr int kPageSize = 2000;

} // namespace

AthleteSyncFacade::AthleteSyncFacade(Context& context) : Actor(context)
{
    listen(athletes_, GetAthletesServiceEvent::COMPLETE, [this](const auto& answer) { onPage(answer); });
}

void AthleteSyncFacade::load()
{
    // Chosen once for the whole run, since the page numbers must count through the same filtered
    // list.
    filter_ = LocalData::api().updated() ? PARA : ALL;
    startTime_ = Clock::elapsed();
    page_ = 0;
    loadNextPage();
}

void AthleteSyncFacade::loadNextPage()
{
    athletes_.load(++page_, kPageSize, filter_);
}

void AthleteSyncFacade::onPage(const GetAthletesServiceEvent& answer)
{
    qCDebug(syncLog) << "Loading Round of Athletes:" << page_
                     << "Time:" << (Clock::elapsed() - startTime_).count();
    qCDebug(syncLog) << "Loading Round of Athletes LENGTH:" << answer.data.size();
    // A failed page looks the same as the last one here, but leaves `updated` as it was.
    if (answer.data.isEmpty()) {
        dispatch(AthletesSyncFacadeEvent());
    } else {
        loadNextPage();
    }
}

} // namespace korvessa
