/*
 * Reads the short athlete record and writes it in two ways that share one list of members.
 * forEachMember() supplies names and values, serialize() collects them in a Serialized, and
 * write() sends them straight to a JSON writer without building that list. Both lambdas choose at
 * compile time how to treat a value by its type, so a field of another record type needs its own
 * branch in each.
 */
#include "content/vo/LightweightAthlete.h"

#include "content/vo/Factory.h"

#include <type_traits>

namespace korvessa {

LightweightAthlete::LightweightAthlete(const QJsonObject& json)
    : id(json[u"ID"].toString()),
      athleteStatus(json[u"AthleteStatus"].toString()),
      athleteType(json[u"AthleteType"].toString()),
      firstName(json[u"FirstName"].toString()),
      imageURL(json[u"ImageURL"].toString()),
      lastName(json[u"LastName"].toString()),
      ngb(json[u"NGB"].toObject()),
      qualificationDate(Factory::readDate(json[u"QualificationDate"]))
{
}

// The template can be defined here because its callers, serialize() and write(), are in the same
// file.
template <class Visit>
void LightweightAthlete::forEachMember(Visit&& visit) const
{
    visit(u"ID", id);
    visit(u"AthleteStatus", athleteStatus);
    visit(u"AthleteType", athleteType);
    visit(u"FirstName", firstName);
    visit(u"ImageURL", imageURL);
    visit(u"LastName", lastName);
    visit(u"NGB", ngb);
    // The date is converted before the visit, so visitors receive a QJsonValue and need no case
    // for QDateTime.
    visit(u"QualificationDate", Factory::writeDate(qualificationDate));
}

Serialized LightweightAthlete::serialize() const
{
    Serialized json;
    // Taking the name by reference keeps its array type, and with it the length that Key needs to
    // use the literal without a copy.
    forEachMember([&json](const auto& name, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, LightweightItem>) {
            json.append({name, value.serialize()});
        } else {
            json.append({name, value});
        }
    });
    return json;
}

void LightweightAthlete::write(Json::MemberWriter& json) const
{
    forEachMember([&json](const auto& name, const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, LightweightItem>) {
            // The item writes just its members, so the braces around them have to be opened and
            // closed here.
            json.beginObject(name);
            value.write(json);
            json.endObject();
        } else if constexpr (std::is_same_v<Value, QString>) {
            json.text(name, value);
        } else {
            json.value(name, value);
        }
    });
}

} // namespace korvessa
