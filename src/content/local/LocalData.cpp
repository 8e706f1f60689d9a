/*
 * Holds athletes, articles, NGBs, favourites and tags in memory and mirrors them in one JSON file.
 * The getters answer from memory; the write methods change memory and then call `save`, which
 * writes the whole file. The lightweight athletes have their text cached in `lwAthletesJson_`:
 * `keep` decides whether a change can be appended to it or forces a rebuild, and `save` carries
 * that out. `load` passes these athletes through `keep` as well, so that the first save afterwards
 * has their text.
 */
#include "content/local/LocalData.h"

#include "platform/io/Files.h"
#include "platform/io/Json.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>

#include <algorithm>

namespace korvessa {
namespace {

Q_LOGGING_CATEGORY(storeLog, "korvessa.store", QtWarningMsg)

/// The records of a section of the file; members that are no objects are passed over.
template <ISerializable Record>
std::map<QString, Record> readSection(const QJsonValue& section)
{
    // A section that is absent or no object reads as an empty one, so an incomplete file still
    // loads.
    std::map<QString, Record> records;
    const QJsonObject members = section.toObject();
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (member.value().isObject()) {
            records.insert_or_assign(member.key(), Record::deserialize(member.value().toObject()));
        }
    }
    return records;
}

template <ISerializable Record>
void writeSection(Json::MemberWriter& json, QStringView name, const std::map<QString, Record>& records)
{
    json.beginObject(name);
    for (const auto& [id, record] : records) {
        json.beginObject(id);
        record.serialize().write(json);
        json.endObject();
    }
    json.endObject();
}

template <class Record>
std::optional<Record> find(const std::map<QString, Record>& records, const QString& id)
{
    // The caller gets a copy, so changing it does not change the store.
    const auto found = records.find(id);
    return found == records.end() ? std::nullopt : std::optional(found->second);
}

template <class Record>
QList<Record> all(const std::map<QString, Record>& records)
{
    QList<Record> list;
    for (const auto& [id, record] : records) {
        list << record;
    }
    return list;
}

QList<GalleryMedia> mediaOf(const QList<Article>& articles, const QList<Athlete>& athletes)
{
    // Articles come first, then athletes, each in the order given; a medium that occurs twice
    // stays twice.
    QList<GalleryMedia> media;
    for (const Article& article : articles) {
        media << article.galleryImages;
    }
    for (const Athlete& athlete : athletes) {
        media << athlete.galleryImages;
    }
    return media;
}

} // namespace

LocalData::LocalData() : path_(Files::storagePath(kFileName))
{
    if (Files::exists(path_)) {
        load();
    } else {
        // On a first start this creates a file with empty sections.
        save();
    }
}

void LocalData::update()
{
    // The exchange sets the flag and yields its old value, so only the first call writes the file.
    if (!std::exchange(updated_, true)) {
        save();
    }
}

QList<LightweightAthlete> LocalData::getAthletes() const
{
    QList<LightweightAthlete> athletes;
    athletes.reserve(static_cast<qsizetype>(lwAthletes_.size()));
    for (const auto& [id, athlete] : lwAthletes_) {
        athletes << athlete;
    }
    return athletes;
}

QList<LightweightAthlete> LocalData::getAthletesByNGB(const QString& id) const
{
    QList<LightweightAthlete> athletes;
    for (const auto& [athleteId, athlete] : lwAthletes_) {
        if (athlete.ngb.id == id) {
            athletes << athlete;
        }
    }
    return athletes;
}

void LocalData::writeLightweightAthletes(const QList<LightweightAthlete>& athletes)
{
    // `keep` lets the later call win, so walking backwards makes the first of two entries with one
    // id prevail: of A1, B, A2, the store ends up with A1.
    std::for_each(athletes.rbegin(), athletes.rend(), [this](const auto& athlete) { keep(athlete); });
    save();
}

QList<NGB> LocalData::getNGBs() const
{
    return all(ngbs_);
}

std::optional<NGB> LocalData::getNGB(const QString& id) const
{
    return find(ngbs_, id);
}

void LocalData::writeNGBs(const QList<NGB>& ngbs)
{
    // This merges: NGBs that are not in the list stay. Of two with the same id, the later one
    // wins.
    for (const NGB& ngb : ngbs) {
        ngbs_.insert_or_assign(ngb.id, ngb);
    }
    save();
}

std::optional<QList<Article>> LocalData::getContentByID(const QString& key) const
{
    // An unknown key gives no list at all, while a known key with an empty array gives an empty
    // list. Callers can tell the two apart.
    const QJsonValue list = content_[key];
    if (!list.isArray()) {
        return std::nullopt;
    }
    const QJsonArray guids = list.toArray();
    QList<Article> articles;
    for (const QJsonValue guid : guids) {
        // An article that is not stored leaves an empty one in its place, so the result matches
        // the stored list in length and order: three guids with the second unknown give three
        // articles, the second empty.
        articles << getArticle(guid.toString()).value_or(Article());
    }
    return articles;
}

QList<Article> LocalData::getContentByTags(const QStringList& tags) const
{
    auto articles = all(articles_);
    // One shared tag is enough to stay. With no tags given, nothing matches and the result is
    // empty.
    articles.removeIf([&](const Article& article) {
        return std::ranges::none_of(tags, [&](const QString& tag) { return article.tags.contains(tag); });
    });
    return articles;
}

QList<Article> LocalData::getArticlesBySearch(const QString& text) const
{
    auto articles = all(articles_);
    // The match respects case. An empty search text is contained in any string, so it finds the
    // articles that have a text.
    articles.removeIf(
        [&](const Article& article) { return article.text.isEmpty() || !article.text.contains(text); });
    return articles;
}

std::optional<Article> LocalData::getArticle(const QString& guid) const
{
    return find(articles_, guid);
}

std::optional<Athlete> LocalData::getAthlete(const QString& guid) const
{
    return find(athletes_, guid);
}

std::optional<Athlete> LocalData::getFeaturedAthlete() const
{
    // The value is null while no athlete is featured. An id without a stored athlete gives an
    // empty result too.
    return featuredAthlete_.isString() ? getAthlete(featuredAthlete_.toString()) : std::nullopt;
}

QList<GalleryMedia> LocalData::getImages(const QList<Article>& articles, const QList<Athlete>& athletes)
{
    auto media = mediaOf(articles, athletes);
    // A medium counts as a video if it has a `videoURL`, so `getImages` and `getVideos` divide the
    // same list without overlap.
    media.removeIf([](const GalleryMedia& medium) { return !medium.videoURL.isEmpty(); });
    return media;
}

QList<GalleryMedia> LocalData::getVideos(const QList<Article>& articles, const QList<Athlete>& athletes)
{
    auto media = mediaOf(articles, athletes);
    media.removeIf([](const GalleryMedia& medium) { return medium.videoURL.isEmpty(); });
    return media;
}

QStringList LocalData::getTags() const
{
    return tags_.keys();
}

bool LocalData::isFavorite(const QString& guid) const
{
    return favorites_.contains(guid);
}

void LocalData::writeFavorite(const QString& guid, const QStringList& tags)
{
    // The JSON object serves as a set, with the guid as both key and value, so marking a favourite
    // twice changes nothing.
    favorites_.insert(guid, guid);
    for (const QString& tag : tags) {
        if (!tag.isEmpty()) {
            tags_.insert(tag, tag);
        }
    }
    save();
}

void LocalData::deleteFavorite(const QString& guid, const QStringList& tags)
{
    favorites_.remove(guid);
    for (const QString& tag : tags) {
        tags_.remove(tag);
    }
    save();
}

// The lightweight athletes, the NGBs and the `updated_` flag stay in memory. Nothing is saved
// here, so the file is gone until the next write creates it again.
void LocalData::reset()
{
    Files::remove(path_);
    athletes_.clear();
    articles_.clear();
    content_ = favorites_ = tags_ = QJsonObject();
    featuredAthlete_ = QJsonValue::Null;
}

void LocalData::load()
{
    // Every check that can reject the file comes before the first assignment, so a broken file
    // leaves the store as it was and not half filled.
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(storeLog).noquote() << "COULD NOT READ LOCAL DATA" << file.errorString();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(storeLog).noquote()
            << "COULD NOT READ LOCAL DATA" << error.errorString() << "at offset" << error.offset;
        return;
    }
    if (!document.isObject()) {
        qCWarning(storeLog).noquote() << "COULD NOT READ LOCAL DATA" << "the text is no JSON object";
        return;
    }
    const QJsonObject root = document.object();

    const QJsonObject synced = root[u"lwAthletes"].toObject();
    for (auto member = synced.begin(); member != synced.end(); ++member) {
        if (member.value().isObject()) {
            auto athlete = LightweightAthlete::deserialize(member.value().toObject());
            // The member's key decides the id, whatever the record itself says, because `save`
            // writes each athlete under its key.
            athlete.id = member.key();
            keep(athlete);
        }
    }
    athletes_ = readSection<Athlete>(root[u"athletes"]);
    articles_ = readSection<Article>(root[u"articles"]);
    ngbs_ = readSection<NGB>(root[u"ngbs"]);
    content_ = root[u"content"].toObject();
    favorites_ = root[u"favorites"].toObject();
    tags_ = root[u"tags"].toObject();
    if (root[u"featuredAthlete"].isString()) {
        featuredAthlete_ = root[u"featuredAthlete"];
    }
    updated_ = root[u"updated"].toBool();
}

void LocalData::save()
{
    // A rebuild queues all athletes afresh. The old queue must be emptied as well, or an athlete
    // waiting in it would be written twice.
    if (std::exchange(lwAthletesRewrite_, false)) {
        lwAthletesJson_.clear();
        lwAthletesToAppend_.clear();
        for (auto athlete = lwAthletes_.cbegin(); athlete != lwAthletes_.cend(); ++athlete) {
            lwAthletesToAppend_.push_back(athlete);
        }
    }
    // The cached text holds bare members without the enclosing braces, which is what lets new ones
    // be added at its end. Taking the queue by exchange leaves it empty, so an athlete is appended
    // once.
    Json::MemberWriter synced(lwAthletesJson_);
    for (const auto& athlete : std::exchange(lwAthletesToAppend_, {})) {
        synced.beginObject(athlete->first);
        athlete->second.write(synced);
        synced.endObject();
    }

    // The leading brace closes the `lwAthletes` object, which is opened in the first piece of the
    // written list. The members after it belong to the root, and the last `endObject` closes that.
    QByteArray rest = "}";
    Json::MemberWriter json(rest);
    writeSection(json, u"athletes", athletes_);
    writeSection(json, u"articles", articles_);
    writeSection(json, u"ngbs", ngbs_);
    json.value(u"content", content_);
    json.value(u"favorites", favorites_);
    json.value(u"tags", tags_);
    json.value(u"featuredAthlete", featuredAthlete_);
    json.value(u"updated", updated_);
    json.endObject();
    // The athletes are nearly all of the file, so they are not copied into one text with the rest.
    Files::write(path_, QByteArrayList{R"({"lwAthletes":{)", lwAthletesJson_, rest});
}

void LocalData::keep(const LightweightAthlete& athlete)
{
    // An existing entry is left alone here and compared below. The queue holds iterators into the
    // map, so an entry must not be erased while it waits there.
    const auto [entry, added] = lwAthletes_.try_emplace(athlete.id, athlete);
    if (added) {
        lwAthletesToAppend_.push_back(entry);
    } else if (std::exchange(entry->second, athlete) != athlete) {
        // Text already in the cache cannot be changed in place, so one altered athlete costs a
        // full rebuild. Syncing the same list again finds old and new equal and leaves the cache
        // as it is.
        lwAthletesRewrite_ = true;
    }
}

} // namespace korvessa
