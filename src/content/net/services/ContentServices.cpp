/*
 * Builds the request path for each content call and turns its outcome into that call's event.
 * Calls that look up the store by an argument keep it in a member when they load, because the
 * failure arrives later and `onError` needs it as the key. Only the athletes call writes to the
 * store; the others at most read it. Events are dispatched last, as a listener may start the next
 * load on the same object from inside the dispatch.
 */
#include "content/net/services/ContentServices.h"

#include "content/local/LocalData.h"
#include "content/vo/Factory.h"

namespace korvessa {
namespace {

QString decimal(int number)
{
    return QString::number(number);
}

QList<Article> articlesOf(const QJsonObject& answer)
{
    return Factory::deserializeArray<Article>(answer[u"Articles"]);
}

QList<Athlete> athletesOf(const QJsonObject& answer)
{
    return Factory::deserializeArray<Athlete>(answer[u"Athletes"]);
}

} // namespace

void GetAthletesService::load(int page, int pageSize, const QString& filter)
{
    send({"athletes", "lightweight", decimal(page), decimal(pageSize)}, filter);
}

void GetAthletesService::deserialize(const QJsonObject& answer)
{
    const QJsonArray rows = answer[u"LightWeightAthletes"].toArray();
    auto athletes = Factory::deserializeArray<LightweightAthlete>(rows);
    // The store keys athletes by id, so a row without one cannot be kept.
    athletes.removeIf([](const LightweightAthlete& athlete) { return athlete.id.isEmpty(); });
    // Tests the raw rows, not the filtered list: 3 rows that all lack an id leave `athletes`
    // empty, yet do not mark the sync as finished. An absent list counts as no rows.
    if (rows.isEmpty()) {
        LocalData::api().update();
    } else if (!athletes.isEmpty()) {
        LocalData::api().writeLightweightAthletes(athletes);
    }
    // Comes after the store is updated, so a listener that ends the sync on an empty last page
    // already finds `updated` set.
    dispatch(GetAthletesServiceEvent{{}, athletes});
}

void GetAthletesService::onError(const Http::Body& /*event*/)
{
    // The empty list stops the paging; `update` is not called, so a first sync that breaks off is
    // followed by another with the full filter.
    dispatch(GetAthletesServiceEvent());
}

void SearchArticlesService::load(const QString& text, int page, int pageSize)
{
    init();
    text_ = text;
    send({"search", "articles", text, decimal(page), decimal(pageSize)});
}

void SearchArticlesService::deserialize(const QJsonObject& answer)
{
    dispatch(SearchArticlesServiceEvent{{}, articlesOf(answer)});
}

void SearchArticlesService::onError(const Http::Body& /*event*/)
{
    dispatch(SearchArticlesServiceEvent{{}, LocalData::api().getArticlesBySearch(text_)});
}

void GetContentByNGBService::load(const QString& guid, int page, int pageSize)
{
    init();
    guid_ = guid;
    send({"ngb", "content", decimal(page), decimal(pageSize), guid});
}

void GetContentByNGBService::deserialize(const QJsonObject& answer)
{
    dispatch(GetContentByNGBServiceEvent{{}, articlesOf(answer)});
}

void GetContentByNGBService::onError(const Http::Body& /*event*/)
{
    dispatch(GetContentByNGBServiceEvent{{}, LocalData::api().getContentByID(guid_)});
}

void GetLatestNewsService::load(int page, int pageSize)
{
    init();
    send({"content", "latest", decimal(page), decimal(pageSize)});
}

void GetLatestNewsService::deserialize(const QJsonObject& answer)
{
    auto news = articlesOf(answer);
    news.removeIf([](const Article& article) { return article.text.isEmpty(); });
    dispatch(GetLatestNewsServiceEvent{{}, news});
}

void GetLatestNewsService::onError(const Http::Body& /*event*/)
{
    dispatch(GetLatestNewsServiceEvent{{}, LocalData::api().getContentByID("LATESTNEWS")});
}

void GetContentByTagsService::load(const QStringList& tags, int page, int pageSize)
{
    init();
    tags_ = tags;
    // The tags share one path segment: `a` and `b` are sent as "a,b".
    send({"content", "tagged", tags.join(','), decimal(page), decimal(pageSize)});
}

void GetContentByTagsService::deserialize(const QJsonObject& answer)
{
    dispatch(GetContentByTagsServiceEvent{{}, articlesOf(answer)});
}

void GetContentByTagsService::onError(const Http::Body& /*event*/)
{
    dispatch(GetContentByTagsServiceEvent{{}, LocalData::api().getContentByTags(tags_)});
}

void GetItemService::load(const QString& guid)
{
    init();
    guid_ = guid;
    send({"item", guid});
}

void GetItemService::deserialize(const QJsonObject& answer)
{
    GetItemServiceEvent event;
    // An article wins when both lists have entries; with neither, `data` stays `monostate`.
    if (const auto articles = articlesOf(answer); !articles.isEmpty()) {
        event.data = articles.first();
    } else if (const auto athletes = athletesOf(answer); !athletes.isEmpty()) {
        event.data = athletes.first();
    }
    dispatch(event);
}

void GetItemService::onError(const Http::Body& /*event*/)
{
    GetItemServiceEvent event;
    if (const auto article = LocalData::api().getArticle(guid_)) {
        event.data = *article;
    } else if (const auto athlete = LocalData::api().getAthlete(guid_)) {
        event.data = *athlete;
    }
    dispatch(event);
}

void GetMobileFeaturedContentService::load(QDate date, int page, int pageSize)
{
    init();
    // This text is both the path segment and, if the request fails, the key of the stored list.
    urlDate_ = Factory::convertDateToURL(date);
    send({"content", "featured", urlDate_, decimal(page), decimal(pageSize)});
}

void GetMobileFeaturedContentService::deserialize(const QJsonObject& answer)
{
    GetMobileFeaturedContentServiceEvent event;
    if (const auto athletes = athletesOf(answer); !athletes.isEmpty()) {
        // The answer supplies just the id; an athlete that the store lacks leaves this missing.
        event.athlete = LocalData::api().getAthlete(athletes.first().id);
    }
    // Makes the list present even with no articles, since a missing one stands for failure.
    event.articles.emplace();
    for (const Article& full : articlesOf(answer)) {
        Article& tile = event.articles->emplace_back();
        tile.id = full.id;
        tile.galleryImages = full.galleryImages;
        tile.image300x375 = full.image300x375;
        tile.title = full.title;
    }
    dispatch(event);
}

void GetMobileFeaturedContentService::onError(const Http::Body& /*event*/)
{
    GetMobileFeaturedContentServiceEvent event;
    event.articles = LocalData::api().getContentByID(urlDate_);
    // The stored featured athlete is not looked up by date, so it is used only along with a stored
    // list for the day.
    if (event.articles) {
        event.athlete = LocalData::api().getFeaturedAthlete();
    }
    dispatch(event);
}

} // namespace korvessa
