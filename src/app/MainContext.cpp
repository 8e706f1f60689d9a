/*
 * Wires the app together, starts it and places the menu and overlays above its pages. `startup()`
 * maps models, services, views and commands, adds the page container and then dispatches the event
 * that sets the mapped commands going. The menu, the preloader's mediator, alerts, videos and web
 * views come later, through calls of their own. What these methods share is the child list of
 * `root_`: its order decides what covers what, and `updateAlert` searches it for the dialog to
 * refill.
 */
#include "app/MainContext.h"

#include "app/MainContextMediator.h"
#include "app/controller/ApplicationReadyCommand.h"
#include "app/controller/StartupCommands.h"
#include "app/controller/bootstraps/BootstrapConfigValues.h"
#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/externalwebview/WebView.h"
#include "app/model/ApplicationStateModel.h"
#include "app/model/facebook/UserFacebookModel.h"
#include "app/model/twitter/UserTwitterModel.h"
#include "app/preloader/PreloaderViewMediator.h"
#include "app/scroll/QNXScroller.h"
#include "app/service/CSSService.h"
#include "app/service/ConfigService.h"
#include "app/service/facebook/UserFacebookMobileInitService.h"
#include "app/service/twitter/UserTwitterInitService.h"
#include "app/util/ScreenUtils.h"
#include "app/video/VideoPlayer.h"
#include "app/view/ContentContainerViewMediator.h"
#include "app/view/PageTable.h"
#include "app/view/SplashScreenViewMediator.h"
#include "app/view/components/AlertDialogMediator.h"
#include "app/view/components/landing/ArchiveScroller.h"
#include "app/view/components/mainnav/NavigationViewMediator.h"
#include "app/view/components/subnav/SubNavigationViewMediator.h"
#include "platform/display/Stage.h"
#include "platform/io/Settings.h"
#include "platform/online/Analytics.h"

#include <ranges>

namespace korvessa {
namespace {

/// The alert's content from its parts in their customary order.
AlertContent alertContentOf(const QString& title, const QString& message, const QString& btn1Label,
                            const Action& btn1Callback, const QString& btn2Label, const Action& btn2Callback,
                            const QString& successMessage, bool autoClose, const Action& autoCloseFunction)
{
    // `name` is left out and keeps its default. That is how the long form of `updateAlert` comes
    // to look for an alert without a name.
    return {.title = title,
            .message = message,
            .btn1Label = btn1Label,
            .btn1Callback = btn1Callback,
            .btn2Label = btn2Label,
            .btn2Callback = btn2Callback,
            .successMessage = successMessage,
            .autoClose = autoClose,
            .autoCloseFunction = autoCloseFunction};
}

} // namespace

MainContext::MainContext(Sprite& root) : root_(root) {}

// Defined here, where `UsageReport` and `MainContextMediator` are complete types; the header
// merely declares them, and `unique_ptr` needs the full type to delete its object.
MainContext::~MainContext() = default;

void MainContext::startup()
{
    usageReport_ = std::make_unique<UsageReport>(Settings::current().analytics.usageKey);
    // Set before the mapping, because `mapModelsAndServices` asks `ScreenUtils` for the
    // application's width to build the archive scroller.
    ScreenUtils::setScaleMatrix(*root_.stage());
    mapModelsAndServices();
    mapViews();

    // The three steps of the start-up chain are mapped for a single run each. They must be in
    // place before the dispatch at the end of this method.
    commandMap().mapOnce<ApplicationStartCommand>(VLTEvent::INIT_APP_START);
    commandMap().mapOnce<ApplicationConfigReadyCommand>(ApplicationConfigEvent::APPLICATION_CONFIG_READY);
    commandMap().mapOnce<ApplicationReadyCommand>(VLTEvent::APPLICATION_READY);

    // The first child, so it takes index 0, on which `initializeApplicationNavigation` counts. Its
    // mediator has been mapped by `mapViews` before it reaches the stage.
    root_.add<ContentContainerView>();
    mediator_ = std::make_unique<MainContextMediator>(*this, *root_.stage());
    // Stays last: the commands it sets off may rely on the maps, the page container and the
    // context's mediator.
    bus().dispatch(VLTEvent(VLTEvent::INIT_APP_START));
}

void MainContext::mapModelsAndServices()
{
    Injector& shared = injector();
    shared.mapSingleton<IUserFacebookModel, UserFacebookModel>();
    shared.mapSingleton<IUserTwitterModel, UserTwitterModel>();
    shared.mapSingleton<IApplicationStateModel, ApplicationStateModel>();

    // These are finished objects, so whoever asks the injector for one shares it. `showPreloader`
    // depends on that to get the same preloader at each call.
    shared.mapValue(std::make_shared<QNXScroller>());
    shared.mapValue(std::make_shared<PreloaderView>());
    shared.mapValue(std::make_shared<ArchiveScroller>(std::nullopt, ScreenUtils::applicationWidth(),
                                                      ArchiveScroller::kHeight,
                                                      ArchiveScroller::kColumnWidth));
    // Made for what its constructor does with the injector; the object itself is not used again
    // and ends with this method.
    const BootstrapConfigValues builtInValues(shared);

    shared.mapSingleton<IConfigService, ConfigService>();
    shared.mapSingleton<ICSSService, CSSService>();
    shared.mapSingleton<IUserFacebookInitService, UserFacebookMobileInitService>();
    shared.mapSingleton<IUserTwitterInitService, UserTwitterInitService>();
}

void MainContext::mapViews()
{
    MediatorMap& mediators = mediatorMap();
    mediators.watch(*root_.stage());
    mediators.map<ContentContainerView, ContentContainerViewMediator>();
    mediators.map<SplashScreenView, SplashScreenViewMediator>();
    mediators.map<SubNavigationView, SubNavigationViewMediator>();
    mediators.map<AlertDialog, AlertDialogMediator>();
    PageTable::mapMediators(mediators);
    injector().mapValue(std::make_shared<PageTable>());
}

void MainContext::initializeApplicationNavigation()
{
    // Index 1 lies just above the page container and below any overlay that is already open, which
    // moves up by one. The container must therefore be there, so `startup()` has to come first.
    // Each call makes another menu.
    constexpr int kAbovePages = 1;
    mediatorMap().map<NavigationView, NavigationViewMediator>();
    root_.addChildAt(std::make_shared<NavigationView>(), kAbovePages);
}

void MainContext::initializeApplicationPreloader()
{
    // Creates no view: the preloader has existed since `mapModelsAndServices`, and `showPreloader`
    // puts it on the root. Call this before then, so that the mapping stands when the preloader
    // reaches the stage.
    mediatorMap().map<PreloaderView, PreloaderViewMediator>();
}

void MainContext::showPreloader(bool visible)
{
    const auto preloader = injector().share<PreloaderView>();
    preloader->setVisible(visible);
    // Happens for `false` as well: hiding changes the visibility alone, and the preloader remains
    // a child of the root, on top.
    root_.addChild(preloader);
}

void MainContext::showAlert(const AlertContent& content)
{
    const auto alert = std::make_shared<AlertDialog>();
    alert->fill(content);
    root_.addChild(alert);
}

void MainContext::showAlert(const QString& title, const QString& message, const QString& btn1Label,
                            const Action& btn1Callback, const QString& btn2Label, const Action& btn2Callback,
                            const QString& successMessage, bool autoClose, const Action& autoCloseFunction)
{
    showAlert(alertContentOf(title, message, btn1Label, btn1Callback, btn2Label, btn2Callback, successMessage,
                             autoClose, autoCloseFunction));
}

void MainContext::updateAlert(const QString& title, const QString& message, const QString& btn1Label,
                              const Action& btn1Callback, const QString& btn2Label,
                              const Action& btn2Callback, const QString& successMessage, bool autoClose,
                              const Action& autoCloseFunction)
{
    updateAlert(alertContentOf(title, message, btn1Label, btn1Callback, btn2Label, btn2Callback,
                               successMessage, autoClose, autoCloseFunction));
}

void MainContext::updateAlert(const AlertContent& content)
{
    // Children are listed from the bottom up, so the reverse order meets the topmost alert first.
    // With two open unnamed alerts below a closed one, the closed one is skipped, the upper open
    // one is refilled and the lower one stays as it is. Without a match nothing happens, and no
    // new alert is made.
    for (const auto& child : root_.children() | std::views::reverse) {
        const auto alert = std::dynamic_pointer_cast<AlertDialog>(child);
        if (alert && alert->isOpen() && alert->name() == content.name) {
            alert->fill(content);
            // `showAlert` needs `fill()` alone, as its dialog is not on the stage yet; one that is
            // already showing gets `update()` as well.
            alert->update();
            return;
        }
    }
}

void MainContext::onResizeHandler()
{
    ScreenUtils::updateStage(*root_.stage());
}

void MainContext::playVideo(const QString& path, std::shared_ptr<BackButton> backButton)
{
    Stage& stage = *root_.stage();
    const auto player = std::make_shared<VideoPlayer>(stage);
    player->setVideoPath(path);
    player->setBackButton(std::move(backButton));
    // From here on the root's child list keeps the player alive, after the local pointer has gone.
    root_.addChild(player);
    // The player gets the full width below the header. Were the header 80 high, a stage of 1024 by
    // 600 would leave 1024 by 520, starting at 80. The size is read at this moment, before
    // playback begins.
    player->setStage(0, WebOverlay::kHeaderHeight, stage.stageWidth(),
                     stage.stageHeight() - WebOverlay::kHeaderHeight);
    player->playVideo();
}

void MainContext::loadWebView(const QString& path, std::shared_ptr<BackButton> backButton)
{
    Stage& stage = *root_.stage();
    const auto view = std::make_shared<WebView>(stage);
    view->setUrl(path);
    view->setBackButton(std::move(backButton));
    // Same order as in `playVideo`: address and button first, then onto the root, then the area
    // below the header, and loading last.
    root_.addChild(view);
    view->setStage(0, WebOverlay::kHeaderHeight, stage.stageWidth(),
                   stage.stageHeight() - WebOverlay::kHeaderHeight);
    view->load();
}

} // namespace korvessa
