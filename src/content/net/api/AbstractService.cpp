#include "content/net/api/AbstractService.h"

#include "platform/io/Json.h"
#include "platform/io/Settings.h"
#include "platform/motion/Clock.h"

#include <algorithm>
#include <array>

namespace korvessa {
namespace {

bool isGood(const QJsonValue& answer)
{
    constexpr std::array kLists{u"Articles", u"Athletes", u"LightWeightAthletes"};
    const auto isListOrAbsent = [&answer](QStringView name) {
        const QJsonValue list = answer[name];
        return list.isArray() || !Json::isSet(list);
    };
    return answer.isObject() && !Json::isSet(answer[u"Exception"]) &&
           std::ranges::all_of(kLists, isListOrAbsent);
}

} // namespace

QString AbstractService::baseUrl()
{
    return Settings::current().content.serviceOrigin + "/dataservice/";
}

void AbstractService::send(const QStringList& segments, const QString& query)
{
    if (const auto path = WebAddress::path(segments)) {
        request_ = Http::get(baseUrl() + *path + query, [this](const Http::Body& body) { onComplete(body); });
    } else {
        request_ = Clock::soon([this] { onError(); });
    }
}

void AbstractService::onComplete(const Http::Body& body)
{
    const QJsonValue answer = Json::parse(body.value_or(QByteArray()));
    if (isGood(answer)) {
        deserialize(answer.toObject());
    } else {
        onError();
    }
}

} // namespace korvessa
