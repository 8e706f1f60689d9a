/*
 * Hands the page its drawer, then connects its data and its requests to the rest of the app.
 */
#include "app/view/LandingPageViewMediator.h"

#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/VideoEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/view/components/landing/ArchiveScroller.h"

namespace korvessa {

void LandingPageViewMediator::onRegister()
{
    // Comes first because the page dereferences the drawer, without a null check, as it finishes
    // entering.
    view().setArchiveMenu(injector().share<ArchiveScroller>());
    PageMediator::onRegister();
    serveRemoteData(&LandingPageView::setRemoteData);
    relay(VideoEvent::PLAY_VIDEO, Phase::Capture);
    relay(WebViewEvent::LOAD_WEB_VIEW, Phase::Capture);
    relay(UserTwitterEvent::REPLY, Phase::Capture);
    relay(UserTwitterEvent::RETWEET, Phase::Capture);
    relay(UserTwitterEvent::FAVORITE, Phase::Capture);
}

} // namespace korvessa
