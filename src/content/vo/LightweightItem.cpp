#include "content/vo/LightweightItem.h"

namespace korvessa {

LightweightItem LightweightItem::deserialize(const QJsonObject& json)
{
    return {
        .id = json[u"ID"].toString(),
        .title = json[u"Title"].toString(),
        .type = json[u"ItemType"].toString(),
    };
}

Serialized LightweightItem::serialize() const
{
    return {
        {"ID", id},
        {"Title", title},
        {"ItemType", type},
    };
}

} // namespace korvessa
