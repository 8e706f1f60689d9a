#include "app/service/facebook/FacebookAccount.h"

#include "app/offlinemode/OfflineImages.h"
#include "platform/io/ImageLoader.h"

namespace korvessa::FacebookAccount {

Subscription signIn(IUserFacebookModel& model, const FacebookSession& session, Action done)
{
    model.setIsLoggedIn(true);
    model.userFacebookVO() = {.firstName = session.firstName,
                              .lastName = session.lastName,
                              .uid = session.uid,
                              .accessToken = session.accessToken,
                              .link = session.link,
                              .image = OfflineImages::api().headshot()};
    return ImageLoader::load(FacebookClient::imageUrl(session.uid, "square"),
                             [&model, done = std::move(done)](const QImage& image) {
                                 // The user may have signed out during the load; the picture must
                                 // not then replace the head shot that signOut() has set.
                                 if (!image.isNull() && model.isLoggedIn()) {
                                     model.userFacebookVO().image = image;
                                 }
                                 // Also reached after a failed load, so a missing picture does not
                                 // hold up the sign-in.
                                 done();
                             });
}

void signOut(IUserFacebookModel& model)
{
    model.setIsLoggedIn(false);
    model.userFacebookVO() = {.image = OfflineImages::api().headshot()};
}

} // namespace korvessa::FacebookAccount
