/*
 * Turns the answers of the content calls into one bus event per page. Each constructor subscribes
 * to its calls once, and `load` then starts the work. The two detail facades chain two calls: the
 * record comes first, from the service or the store, then `onRecord` picks the tags, and `record_`
 * holds the record until the related articles arrive. Dropping an older load therefore means
 * cancelling both calls.
 */
#include "content/net/facades/PageFacades.h"

#include "content/local/LocalData.h"
#include "content/net/facades/GATrackingEvent.h"

namespace korvessa {
namespace {

constexpr int kFirstPage = 1;
constexpr int kNewsCount = 16;
constexpr int kRelatedCount = 5;

} // namespace

LandingPageFacade::LandingPageFacade(Context& context) : Actor(context)
{
    listen(featured_, GetMobileFeaturedContentServiceEvent::COMPLETE, [this](const auto& answer) {
        dispatch(LandingPageFacadeEvent{{}, answer.athlete, answer.articles});
    });
}

void LandingPageFacade::load(QDate date, int page, int pageSize)
{
    featured_.load(date, page, pageSize);
}

MyTeamFacade::MyTeamFacade(Context& context) : Actor(context)
{
    listen(news_, GetLatestNewsServiceEvent::COMPLETE,
           [this](const auto& answer) { dispatch(MyTeamFacadeEvent{{}, answer.data, std::nullopt}); });
}

void MyTeamFacade::load(const QStringList& /*tags*/, int /*page*/, int /*pageSize*/)
{
    news_.load(kFirstPage, kNewsCount);
}

SearchArticlesFacade::SearchArticlesFacade(Context& context) : Actor(context)
{
    listen(search_, SearchArticlesServiceEvent::COMPLETE,
           [this](const auto& answer) { dispatch(SearchArticlesFacadeEvent{{}, answer.data}); });
}

void SearchArticlesFacade::load(const QString& text, int page, int pageSize)
{
    search_.load(text, page, pageSize);
}

SportsDetailsFacade::SportsDetailsFacade(Context& context) : Actor(context)
{
    listen(content_, GetContentByNGBServiceEvent::COMPLETE, [this](const auto& answer) {
        // The sport and its athletes are read when the articles arrive, so the event shows the
        // store as it is then.
        const LocalData& store = LocalData::api();
        dispatch(
            SportsDetailsFacadeEvent{{}, store.getNGB(ngbId_), store.getAthletesByNGB(ngbId_), answer.data});
    });
}

void SportsDetailsFacade::load(const QString& ngbId)
{
    ngbId_ = ngbId;
    content_.load(ngbId, kFirstPage, kRelatedCount);
}

template <class Record, class Event>
RecordWithRelatedFacade<Record, Event>::RecordWithRelatedFacade(Context& context) : Actor(context)
{
    listen(item_, GetItemServiceEvent::COMPLETE, [this](const GetItemServiceEvent& answer) {
        // No record, or one of the other kind, such as an article where an athlete was wanted,
        // gives an event with neither part.
        if (const auto* record = std::get_if<Record>(&answer.data)) {
            onRecord(*record);
        } else {
            dispatch(Event());
        }
    });
    listen(related_, GetContentByTagsServiceEvent::COMPLETE, [this](const auto& answer) {
        dispatch(Event{{}, std::exchange(record_, std::nullopt), answer.data});
    });
}

template <class Record, class Event>
void RecordWithRelatedFacade<Record, Event>::stop()
{
    item_.cancel();
    related_.cancel();
    record_.reset();
}

template <class Record, class Event>
void RecordWithRelatedFacade<Record, Event>::fetch(const QString& guid)
{
    // `item_` replaces its own request, but a search still running for the previous record would
    // complete as a second event.
    related_.cancel();
    item_.load(guid);
}

template <class Record, class Event>
void RecordWithRelatedFacade<Record, Event>::findRelated(const Record& record, const QStringList& tags)
{
    if (tags.isEmpty()) {
        dispatch(Event{{}, record, std::nullopt});
        return;
    }
    record_ = record;
    related_.load(tags, kFirstPage, kRelatedCount);
}

// The member bodies are visible only in this source file, so each pair in use needs its
// instantiation here.
template class RecordWithRelatedFacade<Athlete, AthleteDetailsFacadeEvent>;
template class RecordWithRelatedFacade<Article, ArticleDetailsFacadeEvent>;

void AthleteDetailsFacade::load(const QString& guid)
{
    // Needed before the look-up: a stored athlete never reaches `fetch`, so an older item request
    // would otherwise still answer.
    stop();
    if (const auto stored = LocalData::api().getAthlete(guid)) {
        onRecord(*stored);
    } else {
        fetch(guid);
    }
}

void AthleteDetailsFacade::onRecord(const Athlete& athlete)
{
    const QString name = athlete.firstName + ' ' + athlete.lastName;
    dispatch(GATrackingEvent(name));
    // The list always holds this one tag, so an athlete never takes the shortcut for records
    // without tags.
    findRelated(athlete, {name});
}

void ArticleDetailsFacade::onRecord(const Article& article)
{
    if (!article.title.isEmpty()) {
        dispatch(GATrackingEvent(article.title));
    }
    findRelated(article, article.tags);
}

} // namespace korvessa
