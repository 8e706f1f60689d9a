/*
 * Relays the compose page's requests and alerts, and has the page leave when the bus reports a
 * completed cheer.
 */
#include "app/view/SocialDetailsPageViewMediator.h"

#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/WebViewEvent.h"

namespace korvessa {

void SocialDetailsPageViewMediator::onRegister()
{
    PageMediator::onRegister();
    relay(UserTwitterEvent::SEND_REPLY);
    relay(UserFacebookEvent::SEND_COMMENT);
    relay(UserFacebookEvent::SEND_CHEER);
    relay(AlertEvent::SHOW_ALERT);
    // These three are caught on the way down, unlike the four above, which the page dispatches
    // itself.
    relay(UserTwitterEvent::RETWEET, Phase::Capture);
    relay(UserTwitterEvent::FAVORITE, Phase::Capture);
    relay(WebViewEvent::LOAD_WEB_VIEW, Phase::Capture);
    onBus(UserFacebookEvent::CHEER_COMPLETE, [this] { view().onCheerComplete(); });
}

} // namespace korvessa
