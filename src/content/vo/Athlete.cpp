#include "content/vo/Athlete.h"

#include "content/vo/Factory.h"

namespace korvessa {

Athlete Athlete::deserialize(const QJsonObject& json)
{
    return {
        .id = json[u"ID"].toString(),
        .athleteStatus = json[u"AthleteStatus"].toString(),
        .athleteType = json[u"AthleteType"].toString(),
        .birthCity = json[u"BirthCity"].toString(),
        .birthday = Factory::readDate(json[u"Birthday"]),
        .birthStateOrCountry = json[u"BirthStateOrCountry"].toString(),
        .externalLink = json[u"ExternalLink"].toString(),
        .facebookPage = json[u"FacebookPage"].toString(),
        .firstName = json[u"FirstName"].toString(),
        .galleryImages = Factory::deserializeArray<GalleryMedia>(json[u"GalleryImages"]),
        .headshotURL = json[u"HeadshotURL"].toString(),
        .homeCity = json[u"HomeCity"].toString(),
        .homeStateOrCountry = json[u"HomeStateOrCountry"].toString(),
        .lastName = json[u"LastName"].toString(),
        .ngb = LightweightItem::deserialize(json[u"NGB"].toObject()),
        .solaraEvents = json[u"SolaraEvents"].toArray(),
        .solaraYears = json[u"SolaraYears"].toArray(),
        .openGraphID = json[u"OpenGraphID"].toString(),
        .pictureURL = json[u"PictureURL"].toString(),
        .qualificationDate = Factory::readDate(json[u"QualificationDate"]),
        .tags = Factory::readTags(json[u"Tags"]),
        .text = json[u"Text"].toString(),
        .title = json[u"Title"].toString(),
        .twitterHandle = json[u"TwitterHandle"].toString(),
        .websiteURL = json[u"WebsiteURL"].toString(),
    };
}

Serialized Athlete::serialize() const
{
    return {
        {"ID", id},
        {"AthleteStatus", athleteStatus},
        {"AthleteType", athleteType},
        {"BirthCity", birthCity},
        {"BirthStateOrCountry", birthStateOrCountry},
        {"Birthday", Factory::writeDate(birthday)},
        {"ExternalLink", externalLink},
        {"FacebookPage", facebookPage},
        {"FirstName", firstName},
        {"GalleryImages", Factory::serializeArray(galleryImages)},
        {"HeadshotURL", headshotURL},
        {"HomeCity", homeCity},
        {"HomeStateOrCountry", homeStateOrCountry},
        {"LastName", lastName},
        {"NGB", ngb.serialize()},
        {"SolaraEvents", solaraEvents},
        {"SolaraYears", solaraYears},
        {"OpenGraphID", openGraphID},
        {"PictureURL", pictureURL},
        {"QualificationDate", Factory::writeDate(qualificationDate)},
        {"Tags", QJsonArray::fromStringList(tags)},
        {"Text", text},
        {"Title", title},
        {"TwitterHandle", twitterHandle},
        {"WebsiteURL", websiteURL},
    };
}

} // namespace korvessa
