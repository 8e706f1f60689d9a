/*
 * Replaces the wiring of the start-up with that of normal operation, then starts navigation with
 * the landing page. The order of the steps in execute matters: the old command mappings go before
 * the new ones are made, and services and commands are mapped before the first page request is
 * dispatched, since RequestPageCommand answers it and takes its PageRequestQueue from the
 * injector. From then on the bus events mapped here run their commands, which share the
 * singletons.
 */
#include "app/controller/ApplicationReadyCommand.h"

#include "app/controller/ExitApplicationCommand.h"
#include "app/controller/PageDataReadyCommands.h"
#include "app/controller/PageRequestQueue.h"
#include "app/controller/PageViewTrackingCommand.h"
#include "app/controller/RequestPageCommand.h"
#include "app/controller/RequestPageDataCommand.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/controller/facebook/FacebookSignInCommands.h"
#include "app/controller/social/SocialCommands.h"
#include "app/controller/twitter/TwitterSignInCommands.h"
#include "app/model/api/ILandingPageModel.h"
#include "app/model/listings/AthleteFilterModel.h"
#include "app/service/ICSSService.h"
#include "app/service/IConfigService.h"
#include "app/service/facebook/FacebookLoginService.h"
#include "app/service/facebook/FacebookLogoutService.h"
#include "app/service/facebook/IUserFacebookInitService.h"
#include "app/service/twitter/IUserTwitterInitService.h"
#include "app/service/twitter/TwitterLoginService.h"
#include "app/service/twitter/TwitterLogoutService.h"
#include "content/net/facades/PageFacades.h"
#include "platform/io/Settings.h"
#include "platform/online/Analytics.h"

namespace korvessa {

void ApplicationReadyCommand::execute()
{
    dropStartupWiring();
    // MainContextMediator answers this by initialising the preloader, so that it is there before
    // the page request below can lead to its being shown.
    dispatch(VLTEvent(VLTEvent::CREATE_APPLICATION_PRELOADER));
    mapServices();
    mapCommands();
    // The current date travels as item 0 of the page data, where RequestPageCommand looks for the
    // day to show.
    dispatch(NavigationEvent::requestPage({.state = ApplicationStates::LANDING,
                                           .transition = NavigationTransitionTypes::REPLACE,
                                           .data = PageData::of(get<ILandingPageModel>().currentDate())}));
}

void ApplicationReadyCommand::dropStartupWiring()
{
    injector().unmap<IConfigService>();
    injector().unmap<ICSSService>();
    injector().unmap<IUserFacebookInitService>();
    injector().unmap<IUserTwitterInitService>();
    // This clears every command mapping, so it must run before mapCommands or it would take the
    // new ones with it.
    commandMap().unmapAll();
}

void ApplicationReadyCommand::mapServices()
{
    Injector& services = injector();
    services.mapSingleton<IFacebookLoginService, FacebookLoginService>();
    services.mapSingleton<IFacebookLogoutService, FacebookLogoutService>();
    services.mapSingleton<ITwitterLoginService, TwitterLoginService>();
    services.mapSingleton<ITwitterLogoutService, TwitterLogoutService>();
    // Shared, so every athletes listing is handed the same filter model.
    services.mapSingleton<AthleteFilterModel>();
    services.mapSingleton<LandingPageFacade>();
    services.mapSingleton<MyTeamFacade>();
    services.mapSingleton<SearchArticlesFacade>();
    services.mapSingleton<SportsDetailsFacade>();
    services.mapSingleton<AthleteDetailsFacade>();
    services.mapSingleton<ArticleDetailsFacade>();
    // The page request commands have to share one queue with its road flag and waiting list, or
    // two pages could be on their way at once.
    services.mapSingleton<PageRequestQueue>();
    // Mapped as a finished object because its constructor needs the property id from the settings.
    services.mapValue(std::make_shared<PageViewTracker>(Settings::current().analytics.propertyId));
}

void ApplicationReadyCommand::mapCommands()
{
    CommandMap& commands = commandMap();
    commands.map<PageViewTrackingCommand>(GATrackingEvent::TRACK);
    commands.map<RequestPageDataCommand>(NavigationEvent::REQUEST_PAGE_DATA);
    commands.map<RequestPageCommand>(NavigationEvent::REQUEST_PAGE);

    // Each facade's COMPLETE runs the command that adds what the page still needs and then
    // announces REQUESTED_PAGE_DATA_READY.
    commands.map<LandingPageDataReadyCommand>(LandingPageFacadeEvent::COMPLETE);
    commands.map<MyTeamArvaniaPageDataReadyCommand>(MyTeamFacadeEvent::COMPLETE);
    commands.map<SearchPageDataReadyCommand>(SearchArticlesFacadeEvent::COMPLETE);
    commands.map<SportsDetailsPageDataReadyCommand>(SportsDetailsFacadeEvent::COMPLETE);
    commands.map<AthleteDetailsPageDataReadyCommand>(AthleteDetailsFacadeEvent::COMPLETE);
    commands.map<ArticleDetailsPageDataReadyCommand>(ArticleDetailsFacadeEvent::COMPLETE);

    commands.map<FacebookLoginCommand>(UserFacebookEvent::LOG_IN);
    commands.map<FacebookLogoutCommand>(UserFacebookEvent::LOG_OUT);

    commands.map<TwitterLoginCommand>(UserTwitterEvent::LOG_IN);
    commands.map<TwitterLogoutCommand>(UserTwitterEvent::LOG_OUT);

    // Reply, comment and cheer take two events each, the plain one and a SEND_ one, with a
    // separate command for either.
    commands.map<TwitterShareCommand>(UserTwitterEvent::SHARE);
    commands.map<TwitterReplyCommand>(UserTwitterEvent::REPLY);
    commands.map<TwitterSendReplyCommand>(UserTwitterEvent::SEND_REPLY);
    commands.map<TwitterRetweetCommand>(UserTwitterEvent::RETWEET);
    commands.map<TwitterFavoriteCommand>(UserTwitterEvent::FAVORITE);
    commands.map<FacebookShareCommand>(UserFacebookEvent::SHARE);
    commands.map<FacebookCommentCommand>(UserFacebookEvent::COMMENT);
    commands.map<FacebookCheerCommand>(UserFacebookEvent::CHEER);
    commands.map<FacebookSendCommentCommand>(UserFacebookEvent::SEND_COMMENT);
    commands.map<FacebookSendCheerCommand>(UserFacebookEvent::SEND_CHEER);
    commands.map<FacebookTessaryCommand>(UserFacebookEvent::TESSARY);

    commands.map<ExitApplicationCommand>(NavigationEvent::EXIT);
}

} // namespace korvessa
