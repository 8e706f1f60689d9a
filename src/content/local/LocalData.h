#pragma once

#include "content/vo/Article.h"
#include "content/vo/Athlete.h"
#include "content/vo/LightweightAthlete.h"
#include "content/vo/NGB.h"
#include "platform/mvc/Singleton.h"

#include <QByteArrayList>
#include <QJsonObject>
#include <QList>

#include <map>
#include <optional>
#include <vector>

namespace korvessa {

/// The local content store: one JSON file in the storage directory, held whole in memory, with its records
/// as records. They are written with their keys in the order that they list them.
///
/// Look-ups read memory only, and the lists of synced athletes and of sports come in the order of their ids,
/// the store's order, which is the same in the run that synced them and in every later one. Every `write...`
/// and `delete...` replaces the file atomically; when that fails, the old file and the data in memory both
/// stay. A file that cannot be read gives an empty store and is left alone until the next save.
class LocalData : public Singleton<LocalData> {
public:
    static constexpr auto kFileName = "korvessa.json";

    /// Whether an athlete sync has ever run to its end.
    bool updated() const { return updated_; }
    /// Records that one has, and saves.
    void update();

    QList<LightweightAthlete> getAthletes() const;
    QList<LightweightAthlete> getAthletesByNGB(const QString& id) const;
    /// Adds the athletes, replacing stored ones of the same id. Of two in the list, the first wins.
    void writeLightweightAthletes(const QList<LightweightAthlete>& athletes);

    QList<NGB> getNGBs() const;
    std::optional<NGB> getNGB(const QString& id) const;
    /// Adds the sports, replacing stored ones of the same id.
    void writeNGBs(const QList<NGB>& ngbs);

    /// The article list under `key`: "LATESTNEWS", a date segment or a sport's id.
    std::optional<QList<Article>> getContentByID(const QString& key) const;
    /// The articles that carry at least one of the tags.
    QList<Article> getContentByTags(const QStringList& tags) const;
    /// The articles whose body contains `text`, in the same letter case.
    QList<Article> getArticlesBySearch(const QString& text) const;
    std::optional<Article> getArticle(const QString& guid) const;
    std::optional<Athlete> getAthlete(const QString& guid) const;
    std::optional<Athlete> getFeaturedAthlete() const;

    /// The photos among the records' media, the articles' before the athletes'.
    static QList<GalleryMedia> getImages(const QList<Article>& articles = {},
                                         const QList<Athlete>& athletes = {});
    /// The videos among them, in the same order.
    static QList<GalleryMedia> getVideos(const QList<Article>& articles = {},
                                         const QList<Athlete>& athletes = {});

    QStringList getTags() const;
    bool isFavorite(const QString& guid) const;
    /// Whether the news rows may offer favourites: they always may.
    static bool hasFavorites() { return true; }
    void writeFavorite(const QString& guid, const QStringList& tags);
    /// Removes the tags too, even those that another favourite carries.
    void deleteFavorite(const QString& guid, const QStringList& tags);

    /// Deletes the file and forgets everything but the synced athletes, the sports and `updated`.
    void reset();

private:
    friend Singleton;

    /// Loads the file, or creates it when there is none.
    LocalData();

    void load();
    void save();
    void keep(const LightweightAthlete& athlete);

    QString path_;
    std::map<QString, LightweightAthlete> lwAthletes_;
    /// The file's text for the athletes saved so far. A sync saves after every page, and mostly adds
    /// athletes, which are appended; in the file they stand in the order in which they came.
    QByteArray lwAthletesJson_;
    std::vector<std::map<QString, LightweightAthlete>::const_iterator> lwAthletesToAppend_;
    /// A stored athlete has changed, so the text is written anew.
    bool lwAthletesRewrite_ = false;
    std::map<QString, Athlete> athletes_;
    std::map<QString, Article> articles_;
    std::map<QString, NGB> ngbs_;
    QJsonObject content_;
    QJsonObject favorites_;
    QJsonObject tags_;
    QJsonValue featuredAthlete_;
    bool updated_ = false;
};

} // namespace korvessa
