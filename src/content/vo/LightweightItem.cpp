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
        {u"ID", id},
        {u"Title", title},
        {u"ItemType", type},
    };
}

} // namespace korvessa
