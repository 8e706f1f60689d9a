/*
 * Turns stage and bus events into calls on the host context, and relays some stage events to the
 * bus. The constructor sets up every listener. Those for the first page request and for the
 * preloader's creation cancel themselves when they fire, so each of these initialisations runs
 * once. ApplicationReadyCommand sends both events, the preloader's first.
 */
#include "app/MainContextMediator.h"

#include "app/MainContext.h"
#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/controller/events/VideoEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/util/ScreenUtils.h"
#include "content/net/facades/GATrackingEvent.h"
#include "platform/display/Stage.h"
#include "platform/io/ProgressLog.h"

namespace korvessa {

MainContextMediator::MainContextMediator(MainContext& host, Stage& stage) : Actor(host), host_(host)
{
    followStage(stage);
    serveOverlays();
    listen(bus(), NavigationEvent::VIEW_IS_READY_FOR_TRANSITON, [] { qCDebug(progressLog) << "Page ready"; });

    // This listener is older than the command for the request, so the menu hears of the first page.
    firstPageRequest_ = bus().on(NavigationEvent::REQUEST_PAGE, [this] {
        firstPageRequest_.cancel();
        host_.initializeApplicationNavigation();
    });
}

void MainContextMediator::followStage(Stage& stage)
{
    // The host deals with the new size before the bus hears of it.
    listen(stage, StageEvent::RESIZE, [this] {
        host_.onResizeHandler();
        dispatch(VLTEvent(VLTEvent::STAGE_RESIZE));
    });
    // Anything but a tablet is held in portrait: it is turned first, then every orientation change
    // is refused and kept from later listeners.
    if (!ScreenUtils::isTablet()) {
        stage.turnToPortrait();
        listen(stage, StageEvent::ORIENTATION_CHANGING, [](StageEvent& event) {
            event.preventDefault();
            event.stopImmediatePropagation();
        });
    }
    // Caught in the capture phase, on the way down to the target. An event is copied to the bus
    // only when claimRelay agrees.
    for (const auto type : {VLTEvent::SHOW_PRELOADER, VLTEvent::HIDE_PRELOADER}) {
        listen(
            stage, type,
            [this](VLTEvent& event) {
                if (event.claimRelay()) {
                    dispatch(VLTEvent(event));
                }
            },
            Phase::Capture);
    }
}

void MainContextMediator::serveOverlays()
{
    preloaderCreation_ = bus().on(VLTEvent::CREATE_APPLICATION_PRELOADER, [this] {
        preloaderCreation_.cancel();
        host_.initializeApplicationPreloader();
    });
    listen(bus(), VLTEvent::SHOW_PRELOADER, [this] { host_.showPreloader(true); });
    // A page data request brings its own preloader flag, which may be false.
    listen(bus(), NavigationEvent::REQUEST_PAGE_DATA,
           [this](const NavigationEvent& event) { host_.showPreloader(event.hasPreloader); });
    // The title is tracked as a path before playback: a title of Final gives video|Final.
    listen(bus(), VideoEvent::PLAY_VIDEO, [this](const VideoEvent& event) {
        dispatch(GATrackingEvent("video|" + event.title));
        host_.playVideo(event.path, event.backButton);
    });
    listen(bus(), WebViewEvent::LOAD_WEB_VIEW,
           [this](const WebViewEvent& event) { host_.loadWebView(event.path, event.backButton); });
    listen(bus(), AlertEvent::SHOW_ALERT, [this](const AlertEvent& event) { host_.showAlert(event); });
    listen(bus(), AlertEvent::UPDATE_ALERT, [this](const AlertEvent& event) { host_.updateAlert(event); });
}

} // namespace korvessa
