/*
 * Answers the calls under /dataservice/ with pages of articles and athletes as JSON. answer()
 * first looks for a kept response under the request's target; on a miss it hands the rest of the
 * path to call(), which reads the page numbers and picks the function for the call. The lists get
 * their filter from that function and their paging from Page::of(). The mutex guards the cache,
 * while the world is read without it.
 */
#include "demo/services/ContentService.h"

#include "demo/services/ContentRecords.h"
#include "demo/world/World.h"

#include <QRegularExpression>

namespace korvessa::demo {
namespace {

constexpr auto kSeasonId = "C90DDD24-33CB-459F-8DD9-685DA73E09DF";
constexpr auto kParasolaranTypeId = "A96508CC-9C77-4DDC-8BAD-50010ECB8389";
constexpr qsizetype kCacheBytes = qsizetype{64} * 1024 * 1024;

struct Page {
    /// Counted from 1.
    int number = 0;
    int size = 0;

    /// This page of the items that are `wanted`, each as its `record`.
    template <typename Item, typename Wanted, typename Record>
    [[nodiscard]] QJsonArray of(const std::vector<Item>& items, Wanted wanted, Record record) const
    {
        // Unwanted items do not use up `toSkip`, because `wanted` is tested first. Page 3 of size
        // 10 starts at 20: twenty wanted items bring it down to 0, and the 21st is the first one
        // kept. The product is 64 bits wide, so two large ints cannot overflow it.
        qint64 toSkip = qint64{number - 1} * size;
        QJsonArray records;
        for (auto item = items.begin(); item != items.end() && records.size() < size; ++item) {
            if (wanted(*item) && toSkip-- <= 0) {
                records << record(*item);
            }
        }
        return records;
    }
};

bool same(const QString& one, const QString& other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

QJsonObject failure(const QString& message)
{
    return {{"Exception", message}};
}

template <typename Wanted>
QJsonObject articles(const World& world, Page page, Wanted wanted)
{
    const auto record = [&](const Article& article) { return fullRecord(article, world.origin()); };
    return {{"Articles", page.of(world.articles(), wanted, record)}};
}

/// An empty filter lets everybody through.
QJsonObject athletes(const World& world, Page page, const DemoRequest& request)
{
    const QString sport = request.param("ngbid");
    const QString status = request.param("status");
    const QString type = request.param("type");
    const QString season = request.param("season");
    const bool isThisSeason = season.isEmpty() || same(season, kSeasonId);
    // A filter that is not empty picks one of two sides: a type other than this id asks for the
    // sports that are not Parasolara, and a status other than "Qualified" for athletes who are not
    // qualified.
    const bool asksForParasolarans = same(type, kParasolaranTypeId);
    const bool asksForQualified = same(status, "Qualified");

    const auto wanted = [&](const Athlete& athlete) {
        return isThisSeason && (sport.isEmpty() || same(sport, athlete.sport->id)) &&
               (status.isEmpty() || athlete.isQualified == asksForQualified) &&
               (type.isEmpty() || athlete.sport->isParasolara == asksForParasolarans);
    };
    const auto record = [&](const Athlete& athlete) { return lightweightRecord(athlete, world.origin()); };
    return {{"LightWeightAthletes", page.of(world.athletes(), wanted, record)}};
}

QJsonObject search(const World& world, Page page, const QString& text)
{
    static const QRegularExpression kMarkup("<[^>]*>|&\\w+;");
    return articles(world, page, [&](const Article& article) {
        // The newlines keep the end of one field and the start of the next from forming a match
        // together.
        const QString words =
            article.title + '\n' + article.tags.join('\n') + '\n' + QString(article.text).remove(kMarkup);
        return words.contains(text, Qt::CaseInsensitive);
    });
}

/// An athlete's name also finds the news of that athlete's sport, so that nobody's page is bare.
QJsonObject tagged(const World& world, Page page, QStringList tags)
{
    if (const Athlete* athlete =
            tags.size() == 1 ? findBy(world.athletes(), &Athlete::name, tags[0]) : nullptr) {
        tags << athlete->sport->title;
    }
    return articles(world, page, [&](const Article& article) {
        return std::ranges::any_of(tags, [&](const QString& tag) { return article.tags.contains(tag); });
    });
}

QJsonObject ofSport(const World& world, Page page, const QString& sportId)
{
    return articles(world, page, [&](const Article& article) { return same(article.sport->id, sportId); });
}

QJsonObject featured(const World& world, Page page, const QString& date)
{
    const Day* day = findBy(world.days(), &Day::date, QDate::fromString(date, "MM.d.yyyy"));
    const QString sportId = day != nullptr ? day->sportId : QString();
    QJsonObject answer = ofSport(world, page, sportId);
    // Whatever page of articles was asked for, this holds just the first athlete of the day's
    // sport.
    answer["Athletes"] = Page{1, 1}.of(
        world.athletes(), [&](const Athlete& athlete) { return athlete.sport->id == sportId; },
        [&](const Athlete& athlete) { return fullRecord(athlete, world.origin()); });
    return answer;
}

QJsonObject item(const World& world, const QString& id)
{
    // An id that belongs to neither list gives two empty arrays, not an `Exception`.
    const auto listOf = [&](const auto* found) {
        return found ? QJsonArray{fullRecord(*found, world.origin())} : QJsonArray();
    };
    return {{"Articles", listOf(findBy(world.articles(), &Article::id, id))},
            {"Athletes", listOf(findBy(world.athletes(), &Athlete::id, id))}};
}

/// `path` is what follows the service root.
QJsonObject call(const World& world, const QStringList& path, const DemoRequest& request)
{
    // Has to precede the page check, because this call carries no page numbers.
    if (path.size() == 2 && path[0] == "item") {
        return item(world, path[1]);
    }
    const QString name = path.mid(0, 2).join('/');
    // Page number and size are the last two segments, except in ngb/content, where the sport's id
    // follows them: search/articles/snow/2/10 has them at 3 and 4, ngb/content/2/10/ID at 2 and 3.
    // A segment that is missing or not a number reads as 0 and is refused below.
    const qsizetype pageAt = name == "ngb/content" ? 2 : path.size() - 2;
    const Page page{path.value(pageAt).toInt(), path.value(pageAt + 1).toInt()};
    if (page.number < 1 || page.size < 1) {
        return failure("Page and page size must be positive numbers.");
    }
    const bool hasArgument = path.size() == 5;
    if (name == "athletes/lightweight") {
        return athletes(world, page, request);
    }
    if (name == "content/latest") {
        return articles(world, page, [](const Article&) { return true; });
    }
    if (hasArgument && name == "search/articles") {
        return search(world, page, path[2]);
    }
    if (hasArgument && name == "content/tagged") {
        return tagged(world, page, path[2].split(','));
    }
    if (hasArgument && name == "content/featured") {
        return featured(world, page, path[2]);
    }
    if (hasArgument && name == "ngb/content") {
        return ofSport(world, page, path[4]);
    }
    return failure("No such call.");
}

} // namespace

ContentService::ContentService(const World& world) : world_(&world), cache_(kCacheBytes) {}

Answer ContentService::answer(const DemoRequest& request)
{
    const QStringList path = request.segments();
    if (path.value(0) != "dataservice") {
        return std::nullopt;
    }
    {
        // The response is copied under the lock, because an insert by another thread may delete
        // the kept object.
        const std::scoped_lock lock(mutex_);
        if (const Response* kept = cache_.object(request.target)) {
            return *kept;
        }
    }
    // Built without the lock, so that a slow answer does not hold up other threads. Two of them
    // may build the same answer; the later insert then replaces the earlier.
    Response response = Response::json(call(*world_, path.mid(1), request));
    const std::scoped_lock lock(mutex_);
    // The cache takes ownership of the pointer and counts the body's bytes as its cost. An object
    // above the limit is deleted at once, so the local `response` is returned instead.
    cache_.insert(request.target, std::make_unique<Response>(response).release(),
                  static_cast<qsizetype>(response.body.size()));
    return response;
}

} // namespace korvessa::demo
