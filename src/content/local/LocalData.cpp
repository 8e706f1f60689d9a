#include "content/local/LocalData.h"

#include "platform/io/Files.h"
#include "platform/io/Json.h"

#include <QLoggingCategory>

#include <algorithm>

namespace korvessa {
namespace {

Q_LOGGING_CATEGORY(storeLog, "korvessa.store", QtWarningMsg)

template <class Record>
std::optional<Record> find(const QJsonObject& section, const QString& id)
{
    const QJsonValue value = section[id];
    return value.isObject() ? std::optional(Record::deserialize(value.toObject())) : std::nullopt;
}

template <class Record>
QList<Record> all(const QJsonObject& section)
{
    QList<Record> records;
    for (const QJsonValue value : section) {
        if (value.isObject()) {
            records << Record::deserialize(value.toObject());
        }
    }
    return records;
}

QList<GalleryMedia> mediaOf(const QList<Article>& articles, const QList<Athlete>& athletes)
{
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
        save();
    }
}

void LocalData::update()
{
    if (!std::exchange(updated_, true)) {
        save();
    }
}

QList<LightweightAthlete> LocalData::getAthletesByNGB(const QString& id) const
{
    QList<LightweightAthlete> athletes;
    std::ranges::copy_if(lwAthletes_, std::back_inserter(athletes),
                         [&id](const LightweightAthlete& athlete) { return athlete.ngb.id == id; });
    return athletes;
}

void LocalData::writeLightweightAthletes(const QList<LightweightAthlete>& athletes)
{
    std::for_each(athletes.rbegin(), athletes.rend(), [this](const auto& athlete) { keep(athlete); });
    save();
}

QList<NGB> LocalData::getNGBs() const
{
    return all<NGB>(ngbs_);
}

std::optional<NGB> LocalData::getNGB(const QString& id) const
{
    return find<NGB>(ngbs_, id);
}

void LocalData::writeNGBs(const QList<NGB>& ngbs)
{
    for (const NGB& ngb : ngbs) {
        ngbs_.insert(ngb.id, ngb.serialize());
    }
    save();
}

std::optional<QList<Article>> LocalData::getContentByID(const QString& key) const
{
    const QJsonValue list = content_[key];
    if (!list.isArray()) {
        return std::nullopt;
    }
    const QJsonArray guids = list.toArray();
    QList<Article> articles;
    for (const QJsonValue guid : guids) {
        articles << getArticle(guid.toString()).value_or(Article());
    }
    return articles;
}

QList<Article> LocalData::getContentByTags(const QStringList& tags) const
{
    auto articles = all<Article>(articles_);
    articles.removeIf([&](const Article& article) {
        return std::ranges::none_of(tags, [&](const QString& tag) { return article.tags.contains(tag); });
    });
    return articles;
}

QList<Article> LocalData::getArticlesBySearch(const QString& text) const
{
    auto articles = all<Article>(articles_);
    articles.removeIf(
        [&](const Article& article) { return article.text.isEmpty() || !article.text.contains(text); });
    return articles;
}

std::optional<Article> LocalData::getArticle(const QString& guid) const
{
    return find<Article>(articles_, guid);
}

std::optional<Athlete> LocalData::getAthlete(const QString& guid) const
{
    return find<Athlete>(athletes_, guid);
}

std::optional<Athlete> LocalData::getFeaturedAthlete() const
{
    return featuredAthlete_.isString() ? getAthlete(featuredAthlete_.toString()) : std::nullopt;
}

QList<GalleryMedia> LocalData::getImages(const QList<Article>& articles, const QList<Athlete>& athletes)
{
    auto media = mediaOf(articles, athletes);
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

void LocalData::reset()
{
    Files::remove(path_);
    athletes_ = articles_ = content_ = favorites_ = tags_ = QJsonObject();
    featuredAthlete_ = QJsonValue::Null;
}

void LocalData::load()
{
    const QJsonValue root = Json::parse(Files::read(path_).value_or(QByteArray()));
    if (!root.isObject()) {
        qCWarning(storeLog).noquote() << "COULD NOT READ LOCAL DATA:" << path_ << "holds no JSON object";
        return;
    }

    const QJsonObject synced = root[u"lwAthletes"].toObject();
    for (auto member = synced.begin(); member != synced.end(); ++member) {
        if (member.value().isObject()) {
            auto athlete = LightweightAthlete::deserialize(member.value().toObject());
            athlete.id = member.key();
            keep(athlete);
        }
    }
    athletes_ = root[u"athletes"].toObject();
    articles_ = root[u"articles"].toObject();
    ngbs_ = root[u"ngbs"].toObject();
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
    Json::MemberWriter synced(lwAthletesJson_);
    for (; lwAthletesInJson_ < lwAthletes_.size(); ++lwAthletesInJson_) {
        const LightweightAthlete& athlete = lwAthletes_.at(lwAthletesInJson_);
        synced.beginObject(athlete.id);
        athlete.serialize(synced);
        synced.endObject();
    }

    QByteArray rest = "}";
    Json::MemberWriter json(rest);
    json.value(u"athletes", athletes_);
    json.value(u"articles", articles_);
    json.value(u"ngbs", ngbs_);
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
    const qsizetype position = lwAthletePositions_.value(athlete.id, lwAthletes_.size());
    if (position == lwAthletes_.size()) {
        lwAthletePositions_.insert(athlete.id, position);
        lwAthletes_.append(athlete);
    } else if (std::exchange(lwAthletes_[position], athlete) != athlete) {
        lwAthletesJson_.clear();
        lwAthletesInJson_ = 0;
    }
}

} // namespace korvessa
