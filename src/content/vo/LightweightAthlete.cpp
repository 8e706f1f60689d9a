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

void LightweightAthlete::serialize(Json::MemberWriter& json) const
{
    json.text(u"ID", id);
    json.text(u"AthleteStatus", athleteStatus);
    json.text(u"AthleteType", athleteType);
    json.text(u"FirstName", firstName);
    json.text(u"ImageURL", imageURL);
    json.text(u"LastName", lastName);
    json.beginObject(u"NGB");
    json.text(u"ID", ngb.id);
    json.text(u"Title", ngb.title);
    json.text(u"ItemType", ngb.type);
    json.endObject();
    json.value(u"QualificationDate", Factory::writeDate(qualificationDate));
}

} // namespace korvessa
