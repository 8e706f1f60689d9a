#include "app/service/twitter/TwitterLogoutService.h"

#include "app/controller/events/UserTwitterEvent.h"
#include "app/service/twitter/TwitterAccount.h"
#include "platform/io/Files.h"
#include "platform/io/SecretStore.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {

void TwitterLogoutService::logout()
{
    TwitterAccount::signOut(get<IUserTwitterModel>());
    SecretStore::api().remove(TwitterAccount::kRecordName);
    Files::remove(Files::storagePath(TwitterAccount::kRecordName));
    NativeWebView::clearSignInCookies();
    dispatch(UserTwitterEvent(UserTwitterEvent::LOGGED_OUT));
}

} // namespace korvessa
