/*
 * Registers the paths and the network credentials that other classes later get from the injector
 * by type, combining fixed values with the current settings.
 */
#include "app/controller/bootstraps/BootstrapConfigValues.h"

#include "app/model/facebook/FacebookApplicationConfig.h"
#include "app/model/twitter/TwitterApplicationConfig.h"
#include "app/model/values/StringVO.h"
#include "platform/io/Settings.h"
#include "platform/mvc/Injector.h"

namespace korvessa {
namespace {

// The closing slash is needed, because image names are appended directly to the base path.
constexpr auto kMediaPath = "/sitecore/shell/sitecore/content/Applications/~/media/MobileWebContentImages/";

} // namespace

BootstrapConfigValues::BootstrapConfigValues(Injector& injector)
{
    const Settings& settings = Settings::current();
    // Wraps each value in a shared pointer of its own type, which keeps the three text-holding
    // paths apart as separate mappings.
    const auto map = [&]<class Value>(Value value) {
        injector.mapValue(std::make_shared<Value>(std::move(value)));
    };

    map(ConfigPath{{"assets/data/xml/"}});
    map(RemoteBasePath{{settings.content.mediaOrigin + kMediaPath}});
    map(CssPath{{"css/style.css"}});
    map(FacebookApplicationConfig(settings.facebook.appId, settings.web.siteOrigin,
                                  {"publish_stream", "user_about_me", "offline_access"}));
    map(TwitterApplicationConfig(settings.twitter.consumerKey, settings.twitter.consumerSecret));
}

} // namespace korvessa
