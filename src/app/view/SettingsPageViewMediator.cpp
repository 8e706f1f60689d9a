#include "app/view/SettingsPageViewMediator.h"

#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/model/facebook/IUserFacebookModel.h"
#include "app/model/twitter/IUserTwitterModel.h"
#include "content/local/LocalData.h"
#include "platform/online/FacebookClient.h"

namespace korvessa {
namespace {

void reset(Context& app)
{
    if (app.injector().get<IUserFacebookModel>().isLoggedIn()) {
        app.bus().dispatch(UserFacebookEvent(UserFacebookEvent::LOG_OUT));
    } else {
        // A stored session that Facebook could not confirm at this start would come back at the next.
        FacebookClient::api().forgetSession();
    }
    if (app.injector().get<IUserTwitterModel>().isLoggedIn()) {
        app.bus().dispatch(UserTwitterEvent(UserTwitterEvent::LOG_OUT));
    }
    LocalData::api().reset();
}

} // namespace

void SettingsPageViewMediator::onRegister()
{
    PageMediator::onRegister();
    relay(UserFacebookEvent::LOG_OUT);
    relay(UserTwitterEvent::LOG_OUT);
    relay(AlertEvent::SHOW_ALERT);
    relay(WebViewEvent::LOAD_WEB_VIEW);
    onBus(UserFacebookEvent::LOGGED_OUT,
          [this](const UserFacebookEvent& event) { view().onFacebookLoggedOutHandler(event.isLoggedIn); });
    onBus(UserTwitterEvent::LOGGED_OUT,
          [this](const UserTwitterEvent& event) { view().onTwitterLoggedOutHandler(event.isLoggedIn); });

    // The Facebook state comes last: it builds or relabels the page, and reads both.
    view().setResetAction([&app = context()] { reset(app); });
    view().setIsTwitterLoggedIn(get<IUserTwitterModel>().isLoggedIn());
    view().setIsFacebookLoggedIn(get<IUserFacebookModel>().isLoggedIn());
}

} // namespace korvessa
