#include "app/service/facebook/UserFacebookMobileInitService.h"

#include "app/controller/events/UserFacebookEvent.h"
#include "app/service/facebook/FacebookAccount.h"

namespace korvessa {

void UserFacebookMobileInitService::init(const QString& appId)
{
    own(FacebookClient::api().init(appId, [this](const FacebookClient::Session& session) {
        const auto finish = [this] { dispatch(UserFacebookEvent(UserFacebookEvent::INIT_COMPLETE)); };
        auto& model = get<IUserFacebookModel>();
        if (session) {
            own(FacebookAccount::signIn(model, *session, finish));
        } else {
            FacebookAccount::signOut(model);
            finish();
        }
    }));
}

} // namespace korvessa
