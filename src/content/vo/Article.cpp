/*
 * Turns the JSON object of a news item into typed fields and back into an ordered list of members.
 * The constructor and serialize() are joined by their key names alone, so a key renamed in one
 * must be renamed in the other, or a stored article loses that field when it is read again. Dates,
 * tags and the gallery are read through Factory helpers that also accept the forms written here.
 */
#include "content/vo/Article.h"

#include "content/vo/Factory.h"

namespace korvessa {

Article::Article(const QJsonObject& json)
    : id(json[u"ID"].toString()),
      author(json[u"Author"].toString()),
      galleryImages(Factory::deserializeArray<GalleryMedia>(json[u"GalleryImages"])),
      image300x125(json[u"_300x125ImageURL"].toString()),
      image300x250(json[u"_300x250ImageURL"].toString()),
      image300x375(json[u"_300x375ImageURL"].toString()),
      image600x375(json[u"_600x375ImageURL"].toString()),
      openGraphID(json[u"OpenGraphID"].toString()),
      publishDate(Factory::readDate(json[u"PublishDateTime"])),
      sponsor(json[u"Sponsor"].toString()),
      tags(Factory::readTags(json[u"Tags"])),
      text(json[u"Text"].toString()),
      title(json[u"Title"].toString()),
      updatedDate(Factory::readDate(json[u"UpdatedDate"])),
      websiteURL(json[u"WebsiteURL"].toString())
{
}

// An invalid date is written as null, which readDate() turns back into an invalid date. Tags that
// came as one text leave as an array.
Serialized Article::serialize() const
{
    return {
        {u"ID", id},
        {u"Author", author},
        {u"GalleryImages", Factory::serializeArray(galleryImages)},
        {u"HasVideo", hasVideo},
        {u"_300x125ImageURL", image300x125},
        {u"_300x250ImageURL", image300x250},
        {u"_300x375ImageURL", image300x375},
        {u"_600x375ImageURL", image600x375},
        {u"OpenGraphID", openGraphID},
        {u"PublishDateTime", Factory::writeDate(publishDate)},
        {u"Sponsor", sponsor},
        {u"Tags", QJsonArray::fromStringList(tags)},
        {u"Text", text},
        {u"Title", title},
        {u"UpdatedDate", Factory::writeDate(updatedDate)},
        {u"WebsiteURL", websiteURL},
    };
}

} // namespace korvessa
