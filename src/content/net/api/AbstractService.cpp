/*
 * Sends a call's GET request and routes its outcome to one of two hooks, `deserialize` or
 * `onError`, so that derived calls need no checks of their own.
 */
#include "content/net/api/AbstractService.h"

#include "platform/io/Json.h"
#include "platform/io/Settings.h"
#include "platform/motion/Clock.h"

#include <algorithm>
#include <array>

namespace korvessa {
namespace {

// An absent or unset list passes, so derived calls must cope without it; one that is set but is no
// array fails the whole answer.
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

QString AbstractService::BASE_URL()
{
    return Settings::current().content.serviceOrigin + "/dataservice/";
}

void AbstractService::init()
{
    loader_ = {};
}

void AbstractService::send(const QStringList& segments, const QString& query)
{
    if (const auto path = WebAddress::path(segments)) {
        loader_ = Http::get(BASE_URL() + *path + query, [this](const Http::Body& body) { onComplete(body); });
    } else {
        // Deferred, because completing here would dispatch the event before the caller's `load`
        // has returned.
        loader_ = Clock::soon([this] { onError(std::nullopt); });
    }
}

void AbstractService::onComplete(const Http::Body& event)
{
    const QJsonValue answer = Json::parse(event.value_or(QByteArray()));
    if (isGood(answer)) {
        deserialize(answer.toObject());
    } else {
        onError(event);
    }
}

} // namespace korvessa
