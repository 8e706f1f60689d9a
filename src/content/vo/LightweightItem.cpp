/*
 * Reads a reference to another item and gives it out either as a Serialized or directly through a
 * JSON writer. Both outputs go through forEachMember(), so they cannot differ in keys or order.
 */
#include "content/vo/LightweightItem.h"

namespace korvessa {

LightweightItem::LightweightItem(const QJsonObject& json)
    : id(json[u"ID"].toString()), title(json[u"Title"].toString()), type(json[u"ItemType"].toString())
{
}

template <class Visit>
void LightweightItem::forEachMember(Visit&& visit) const
{
    visit(u"ID", id);
    visit(u"Title", title);
    // The key is ItemType although the field is type; the constructor reads the same key.
    visit(u"ItemType", type);
}

Serialized LightweightItem::serialize() const
{
    Serialized json;
    forEachMember([&json](const auto& name, const QString& text) { json.append({name, text}); });
    return json;
}

void LightweightItem::write(Json::MemberWriter& json) const
{
    forEachMember([&json](const auto& name, const QString& text) { json.text(name, text); });
}

} // namespace korvessa
