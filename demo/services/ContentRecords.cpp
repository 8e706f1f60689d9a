/*
 * Builds the JSON records for athletes and articles, with `origin` put in front of the paths to
 * pages and pictures. An athlete's full record extends the lightweight one, while an article's is
 * built on its own. Both take their galleries from gallery(), which numbers the scenes and has
 * medium() turn each into an entry. The scene number settles an entry's id, title and pictures, so
 * the number ranges must not overlap.
 */
#include "demo/services/ContentRecords.h"

#include "demo/Dice.h"
#include "demo/world/PicturePaths.h"

#include <QJsonArray>

#include <array>

namespace korvessa::demo {
namespace {

constexpr int kPhotosPerGallery = 2;
// The last number is the video's and stays unused where a gallery has none. A gallery's first
// number must be a multiple of this, because medium() recognises the opening photo by it.
constexpr int kScenesPerGallery = kPhotosPerGallery + 1;
/// Gallery scenes are numbered apart from the articles' own, and athletes' apart from articles'.
constexpr int kFirstArticleScene = 1000 * kScenesPerGallery;
// Article 5 has scenes 3015 to 3017, athlete 5 has 6015 to 6017. Article numbers must stay below
// 1000, or their galleries run into the athletes'.
constexpr int kFirstAthleteScene = 2000 * kScenesPerGallery;

constexpr std::array kPhotoTitles{"The last session of the day",
                                  "Before the crowds arrive",
                                  "Under the Korvessa range",
                                  "Trials week",
                                  "A place to dream of gold",
                                  "One more repetition",
                                  "Home ground"};
constexpr std::array kVideoTitles{"Behind the scenes", "Road to Havenport", "Trials highlights",
                                  "Meet the squad", "A day in camp"};

// Writes milliseconds since the epoch, in UTC: noon on the epoch's first day gives
// /Date(43200000+0000)/. An invalid time becomes a JSON null, and so does an invalid date given to
// the overload below.
QJsonValue dateValue(const QDateTime& time)
{
    return time.isValid() ? QJsonValue(QString("/Date(%1+0000)/").arg(time.toMSecsSinceEpoch()))
                          : QJsonValue();
}

/// Noon, so that the day is the same in nearly every time zone.
QJsonValue dateValue(QDate date)
{
    return dateValue(QDateTime(date, {12, 0}, Qt::UTC));
}

QJsonObject medium(const Sport& sport, int scene, bool isVideo, const QString& origin)
{
    // Scene 6015 is divisible by 3 and becomes a vista; 6016 and the video's 6017 take the other
    // path.
    const auto pathOf = scene % kScenesPerGallery == 0 ? vistaPath : scenePath;
    const QString title = isVideo ? inTurn(kVideoTitles, scene) : inTurn(kPhotoTitles, scene);
    // The ItemId ends in the scene number, padded to twelve digits, so ids differ as long as scene
    // numbers do. For a photo, HTML5URI stays in the record as an empty string.
    return {
        {"ItemId", QString("9a11e700-2012-4000-8000-%1").arg(scene, 12, 10, QChar('0'))},
        {"Title", title},
        {"Description", QString("%1: Team Arvania prepares for Havenport.").arg(sport.title)},
        {"ImageURL", origin + pathOf(sport, scene, "1200x800")},
        {"ThumbnailURI", origin + pathOf(sport, scene, "300x250")},
        {"Tags", sport.title},
        {"UpdatedDate", dateValue(QDate(2012, 6, 21))},
        {"HTML5URI", isVideo ? QString("%1/videos/%2/%3").arg(origin, sport.slug).arg(scene) : QString()},
        {"IsVideo", isVideo},
    };
}

QJsonArray gallery(const Sport& sport, int firstScene, bool hasVideo, const QString& origin)
{
    QJsonArray media;
    for (int photo = 0; photo < kPhotosPerGallery; ++photo) {
        media << medium(sport, firstScene + photo, false, origin);
    }
    if (hasVideo) {
        media << medium(sport, firstScene + kPhotosPerGallery, true, origin);
    }
    return media;
}

// Without a picture the result is an empty string, so the record keeps its key.
QString portraitAddress(const Athlete& athlete, const QString& size, const QString& origin)
{
    return athlete.hasPicture ? origin + portraitPath(athlete.number, size) : QString();
}

} // namespace

QJsonObject lightweightRecord(const Athlete& athlete, const QString& origin)
{
    return {
        {"AthleteStatus", athlete.isQualified ? "Qualified" : "Hopeful"},
        {"AthleteType", athlete.sport->isParasolara ? "Parasolaran" : "Solaran"},
        {"FirstName", athlete.firstName},
        {"ID", athlete.id()},
        {"ImageURL", portraitAddress(athlete, "300x300", origin)},
        {"LastName", athlete.lastName},
        {"NGB", QJsonObject{{"ID", athlete.sport->id}, {"ItemType", "NGB"}, {"Title", athlete.sport->title}}},
        {"QualificationDate", dateValue(athlete.qualifiedOn)},
    };
}

QJsonObject fullRecord(const Athlete& athlete, const QString& origin)
{
    const int firstScene = kFirstAthleteScene + (athlete.number * kScenesPerGallery);
    const QString sportPage = origin + "/sports/" + athlete.sport->slug;
    // Starting from the lightweight record keeps the shared fields alike, and a key added there
    // turns up here too. ImageURL is taken out; HeadshotURL and PictureURL carry the portrait
    // instead, in another size.
    QJsonObject record = lightweightRecord(athlete, origin);
    record.remove("ImageURL");
    record["Title"] = athlete.name();
    record["Text"] = athlete.biography();
    record["Tags"] = athlete.sport->title + ", " + athlete.name();
    record["Birthday"] = dateValue(athlete.birthday);
    record["BirthCity"] = athlete.town;
    record["BirthStateOrCountry"] = athlete.region;
    record["HomeCity"] = athlete.town;
    record["HomeStateOrCountry"] = athlete.region;
    record["HeadshotURL"] = portraitAddress(athlete, "426x444", origin);
    record["PictureURL"] = portraitAddress(athlete, "426x444", origin);
    // An athlete without a picture gets an empty array, whereas an article without pictures has no
    // GalleryImages key at all.
    record["GalleryImages"] =
        athlete.hasPicture ? gallery(*athlete.sport, firstScene, true, origin) : QJsonArray();
    record["SolaraEvents"] = QJsonArray{athlete.sport->discipline.event};
    record["SolaraYears"] = athlete.isQualified ? QJsonArray{2012} : QJsonArray();
    record["TwitterHandle"] = athlete.twitterHandle();
    record["FacebookPage"] =
        athlete.hasAccounts ? "http://www.facebook.example/" + athlete.facebookName() : QString();
    record["WebsiteURL"] = sportPage;
    record["ExternalLink"] = sportPage;
    record["OpenGraphID"] = QJsonValue();
    return record;
}

QJsonObject fullRecord(const Article& article, const QString& origin)
{
    const int firstScene = kFirstArticleScene + (article.number * kScenesPerGallery);
    QJsonObject record{
        {"ID", article.id()},
        {"Title", article.title},
        {"Text", article.text},
        {"Author", article.author.isEmpty() ? QJsonValue() : article.author},
        {"Tags", article.tags.join(", ")},
        {"PublishDateTime", dateValue(article.published)},
        {"UpdatedDate", dateValue(article.published)},
        {"WebsiteURL", QString("%1/news/%2").arg(origin).arg(article.number)},
        {"Sponsor", QJsonValue()},
        {"OpenGraphID", QJsonValue()},
    };
    // `article.sport` is dereferenced only in this block, so it must be set for an article with
    // pictures. hasVideo has no effect without them.
    if (article.hasPictures) {
        record["GalleryImages"] = gallery(*article.sport, firstScene, article.hasVideo, origin);
        // These use the article's own number as the scene, not one from its gallery. The keys come
        // out as _300x125ImageURL and so on.
        for (const QString size : {"300x125", "300x250", "300x375", "600x375"}) {
            record['_' + size + "ImageURL"] = origin + scenePath(*article.sport, article.number, size);
        }
    }
    return record;
}

} // namespace korvessa::demo
