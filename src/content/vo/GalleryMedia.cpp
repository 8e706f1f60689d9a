/*
 * Reads one gallery entry from JSON and lists it again under the same keys. Several keys differ
 * from their fields: ItemId fills id, ThumbnailURI fills thumbnailImage and HTML5URI fills
 * videoURL.
 */
#include "content/vo/GalleryMedia.h"

#include "content/vo/Factory.h"

namespace korvessa {

// IsVideo counts as true just for a JSON true; a text such as "true" gives false.
GalleryMedia::GalleryMedia(const QJsonObject& json)
    : id(json[u"ItemId"].toString()),
      description(json[u"Description"].toString()),
      imageURL(json[u"ImageURL"].toString()),
      tags(json[u"Tags"].toString()),
      thumbnailImage(json[u"ThumbnailURI"].toString()),
      title(json[u"Title"].toString()),
      updatedDate(Factory::readDate(json[u"UpdatedDate"])),
      videoURL(json[u"HTML5URI"].toString()),
      isVideo(json[u"IsVideo"].toBool())
{
}

Serialized GalleryMedia::serialize() const
{
    return {
        {u"ItemId", id},
        {u"Description", description},
        {u"ImageURL", imageURL},
        {u"Tags", tags},
        {u"ThumbnailURI", thumbnailImage},
        {u"Title", title},
        {u"UpdatedDate", Factory::writeDate(updatedDate)},
        {u"HTML5URI", videoURL},
        {u"IsVideo", isVideo},
    };
}

} // namespace korvessa
