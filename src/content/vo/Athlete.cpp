/*
 * Reads an athlete's full record from JSON and lists it again under the same keys. Most members
 * are plain texts, while dates, tags and gallery items go through the Factory helpers and the
 * sport is a nested LightweightItem. The events and years stay raw JSON arrays, so their elements
 * pass from input to output without being checked or converted.
 */
#include "content/vo/Athlete.h"

#include "content/vo/Factory.h"

namespace korvessa {

// The initialisers follow the order in which the header declares the fields, because C++
// initialises members in that order whatever is written here. An NGB that is missing or not an
// object gives an empty item, since toObject() then returns an empty object.
Athlete::Athlete(const QJsonObject& json)
    : id(json[u"ID"].toString()),
      athleteStatus(json[u"AthleteStatus"].toString()),
      athleteType(json[u"AthleteType"].toString()),
      birthCity(json[u"BirthCity"].toString()),
      birthday(Factory::readDate(json[u"Birthday"])),
      birthStateOrCountry(json[u"BirthStateOrCountry"].toString()),
      externalLink(json[u"ExternalLink"].toString()),
      facebookPage(json[u"FacebookPage"].toString()),
      firstName(json[u"FirstName"].toString()),
      galleryImages(Factory::deserializeArray<GalleryMedia>(json[u"GalleryImages"])),
      headshotURL(json[u"HeadshotURL"].toString()),
      homeCity(json[u"HomeCity"].toString()),
      homeStateOrCountry(json[u"HomeStateOrCountry"].toString()),
      lastName(json[u"LastName"].toString()),
      ngb(json[u"NGB"].toObject()),
      solaraEvents(json[u"SolaraEvents"].toArray()),
      solaraYears(json[u"SolaraYears"].toArray()),
      openGraphID(json[u"OpenGraphID"].toString()),
      pictureURL(json[u"PictureURL"].toString()),
      qualificationDate(Factory::readDate(json[u"QualificationDate"])),
      tags(Factory::readTags(json[u"Tags"])),
      text(json[u"Text"].toString()),
      title(json[u"Title"].toString()),
      twitterHandle(json[u"TwitterHandle"].toString()),
      websiteURL(json[u"WebsiteURL"].toString())
{
}

// The order here is the order of the output and differs from that of the fields:
// BirthStateOrCountry comes before Birthday. A key is listed even when its field is empty, so the
// set of keys does not depend on the input.
Serialized Athlete::serialize() const
{
    return {
        {u"ID", id},
        {u"AthleteStatus", athleteStatus},
        {u"AthleteType", athleteType},
        {u"BirthCity", birthCity},
        {u"BirthStateOrCountry", birthStateOrCountry},
        {u"Birthday", Factory::writeDate(birthday)},
        {u"ExternalLink", externalLink},
        {u"FacebookPage", facebookPage},
        {u"FirstName", firstName},
        {u"GalleryImages", Factory::serializeArray(galleryImages)},
        {u"HeadshotURL", headshotURL},
        {u"HomeCity", homeCity},
        {u"HomeStateOrCountry", homeStateOrCountry},
        {u"LastName", lastName},
        {u"NGB", ngb.serialize()},
        {u"SolaraEvents", solaraEvents},
        {u"SolaraYears", solaraYears},
        {u"OpenGraphID", openGraphID},
        {u"PictureURL", pictureURL},
        {u"QualificationDate", Factory::writeDate(qualificationDate)},
        {u"Tags", QJsonArray::fromStringList(tags)},
        {u"Text", text},
        {u"Title", title},
        {u"TwitterHandle", twitterHandle},
        {u"WebsiteURL", websiteURL},
    };
}

} // namespace korvessa
