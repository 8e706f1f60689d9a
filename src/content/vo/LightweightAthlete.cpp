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
        {u"ID", id},
        {u"AthleteStatus", athleteStatus},
        {u"AthleteType", athleteType},
        {u"FirstName", firstName},
        {u"ImageURL", imageURL},
        {u"LastName", lastName},
        {u"NGB", ngb.serialize()},
        {u"QualificationDate", Factory::writeDate(qualificationDate)},
    };
}

} // namespace korvessa
