/*
 * Reads a governing body's record from JSON and lists it again, under keys that begin with a small
 * letter. The two helpers convert the list of handles to and from an object with numbered keys.
 */
#include "content/vo/NGB.h"

namespace korvessa {
namespace {

// The store keeps the handles as an object keyed "0", "1", ...

QStringList readByPosition(const QJsonObject& json)
{
    // The size of the list is also the next key to look for, so reading stops at the first gap:
    // with keys "0", "1" and "3", two texts are returned. Looking up by number also keeps the
    // order, since a QJsonObject sorts "10" before "2".
    QStringList texts;
    while (json.contains(QString::number(texts.size()))) {
        texts << json[QString::number(texts.size())].toString();
    }
    return texts;
}

// Numbers without gaps from "0", as readByPosition() needs. An empty list gives an empty object,
// which reads back as an empty list.
Serialized writeByPosition(const QStringList& texts)
{
    Serialized json;
    for (qsizetype position = 0; position < texts.size(); ++position) {
        json.append({QString::number(position), texts[position]});
    }
    return json;
}

} // namespace

NGB::NGB(const QJsonObject& json)
    : id(json[u"id"].toString()),
      title(json[u"title"].toString()),
      facebookPage(json[u"facebookPage"].toString()),
      twitterHandles(readByPosition(json[u"twitterHandles"].toObject())),
      website(json[u"website"].toString()),
      parasolara(json[u"parasolara"].toBool()),
      description(json[u"description"].toString()),
      procedures(json[u"procedures"].toString())
{
}

Serialized NGB::serialize() const
{
    return {
        {u"id", id},
        {u"title", title},
        {u"facebookPage", facebookPage},
        {u"twitterHandles", writeByPosition(twitterHandles)},
        {u"website", website},
        {u"parasolara", parasolara},
        {u"description", description},
        {u"procedures", procedures},
    };
}

} // namespace korvessa
