#include "content/vo/LightweightAthlete.h"

#include "content/vo/Factory.h"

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

Serialized LightweightAthlete::serialize() const
{
    return {
        {"ID", id},
        {"AthleteStatus", athleteStatus},
        {"AthleteType", athleteType},
        {"FirstName", firstName},
        {"ImageURL", imageURL},
        {"LastName", lastName},
        {"NGB", ngb.serialize()},
        {"QualificationDate", Factory::writeDate(qualificationDate)},
    };
}

} // namespace korvessa
