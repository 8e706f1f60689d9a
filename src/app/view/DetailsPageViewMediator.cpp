/*
 * Connects the details page to the application's bus: remote data and the outcome of shares come
 * in, while shares, actions on posts and tweets, and web view requests go out. On removal it looks
 * at the state that follows to decide whether the page may let go of its content.
 */
#include "app/view/DetailsPageViewMediator.h"

#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/model/api/IApplicationStateModel.h"
#include "app/model/facebook/IUserFacebookModel.h"

namespace korvessa {

void DetailsPageViewMediator::onRegister()
{
    PageMediator::onRegister();
    serveRemoteData(&DetailsPageView::setRemoteDate);
    onBus(UserFacebookEvent::CANCEL_SHARE, [this] { view().cancelFacebookShare(); });
    onBus(UserFacebookEvent::SHARE_COMPLETED, [this] { view().shareCompleted(); });

    relay(UserTwitterEvent::SHARE);
    for (const auto type : {UserTwitterEvent::REPLY, UserTwitterEvent::FAVORITE, UserTwitterEvent::RETWEET}) {
        // These come from components inside the page and are caught on their way down, whereas
        // SHARE above is dispatched by the page itself.
        relay(type, Phase::Capture);
    }
    for (const auto type : {UserFacebookEvent::SHARE, UserFacebookEvent::COMMENT, UserFacebookEvent::CHEER,
                            UserFacebookEvent::TESSARY}) {
        relay(type);
    }
    relay(WebViewEvent::LOAD_WEB_VIEW, Phase::Capture);

    // Read at each registration, so a sign-in made on another page counts once this one is
    // registered again.
    view().setIsLoggedIntoFacebook(get<IUserFacebookModel>().isLoggedIn());
}

void DetailsPageViewMediator::onRemove()
{
    using enum ApplicationStates;
    // The state of the page that follows is already the current one.
    const ApplicationStates next = get<IApplicationStateModel>().currentState();
    if (next != TWITTER_DETAILS && next != FACEBOOK_AUTH && next != FACEBOOK_DETAILS &&
        next != TWITTER_AUTH) {
        view().destroyDetails();
    }
    PageMediator::onRemove();
}

} // namespace korvessa
