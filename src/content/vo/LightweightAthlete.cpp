#include "content/vo/LightweightAthlete.h"

#include "content/vo/Factory.h"
#include "platform/io/Json.h"

namespace korvessa {

LightweightAthlete LightweightAthlete::deserialize(const QJsonObject& json)
{
    return {
        .id = json[u"ID"].toString(),
        .athleteStatus = json[u"AthleteStatus"].toString(),
        .athleteType = json[u"AthleteType"].toString(),
        .firstName = json[u"FirstName"].toString(),
        .imageURL = json[u"ImageURL"].toString(),
        .lastName = json[u"LastName"].toString(),
        .ngb = LightweightItem::deserialize(json[u"NGB"].toObject()),
        .qualificationDate = Factory::readDate(json[u"QualificationDate"]),
    };
}

QByteArray LightweightAthlete::serialize() const
{
    using Json::write;
    return Json::writeObject({
        {"ID", write(id)},
        {"AthleteStatus", write(athleteStatus)},
        {"AthleteType", write(athleteType)},
        {"FirstName", write(firstName)},
        {"ImageURL", write(imageURL)},
        {"LastName", write(lastName)},
        {"NGB", Json::writeObject(
                    {{"ID", write(ngb.id)}, {"Title", write(ngb.title)}, {"ItemType", write(ngb.type)}})},
        {"QualificationDate", write(Factory::writeDate(qualificationDate))},
    });
}

} // namespace korvessa
