/*
 * Runs the start-up steps from the configuration document to the Facebook restore, each command
 * handing over to the next through an event mapped just in time. The configuration fills the
 * landing model, the sports list and the schedule; then come the athlete sync, the style sheet and
 * a network probe. The last command stays detained while it probes, so an offline user can retry
 * without the earlier steps running again.
 */
#include "app/controller/StartupCommands.h"

#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/SplashScreenEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/controller/facebook/FacebookSignInCommands.h"
#include "app/model/ApplicationSettings.h"
#include "app/model/LandingPageModel.h"
#include "app/model/facebook/FacebookApplicationConfig.h"
#include "app/model/schedule/EventScheduleCollection.h"
#include "app/model/values/StringVO.h"
#include "app/service/ICSSService.h"
#include "app/service/IConfigService.h"
#include "app/service/facebook/IUserFacebookInitService.h"
#include "content/local/LocalData.h"
#include "content/local/SyncRecord.h"
#include "content/net/facades/AthleteSyncFacade.h"
#include "content/net/facades/FacadeEvents.h"
#include "content/util/DateText.h"
#include "platform/io/Http.h"
#include "platform/io/Settings.h"

namespace korvessa {
namespace {

constexpr Duration kPauseAfterProbe = 1000ms;

// Reads one record per ngb element, in document order; without such elements the list is empty.
QList<NGB> readSports(const XmlElement& config)
{
    QList<NGB> sports;
    for (const XmlElement& sport : config.all("ngbs/ngb")) {
        NGB& record = sports.emplace_back();
        record.id = sport.textOf("id");
        record.title = sport.textOf("title");
        record.facebookPage = sport.textOf("facebookPage");
        for (const XmlElement& handle : sport.all("tweets/twitter_handle")) {
            record.twitterHandles.append(handle.text());
        }
        record.website = sport.textOf("website");
        // Only the exact text "true" sets this flag; a missing element or "True" leaves it false.
        record.parasolara = sport.textOf("parasolara") == "true";
        record.description = sport.textOf("desc");
        record.procedures = sport.textOf("procedures");
    }
    return sports;
}

} // namespace

void ApplicationStartCommand::execute()
{
    get<IConfigService>().loadConfig(get<RemoteBasePath>().text, get<ConfigPath>().text, "config.xml");
}

void ApplicationConfigReadyCommand::execute(const ApplicationConfigEvent& event)
{
    const XmlElement& config = event.configXML;
    injector().mapSingleton<ILandingPageModel, LandingPageModel>();
    // Mapped for one use, and before the sync starts, since the style sheet is requested only
    // after the sync has completed.
    commandMap().mapOnce<ApplicationCSSReadyCommand>(VLTEvent::APPLICATION_CSS_READY);

    fillLandingModel(config);
    LocalData::api().writeNGBs(readSports(config));
    // Here the default is the other way round: only the exact text "false" switches it off, so a
    // configuration without the setting leaves it on.
    ApplicationSettings::hasTessary = config.textOf("settings/tessary") != "false";
    EventScheduleCollection::api().parseXML(config.all("events/event"));

    dispatch(SplashScreenEvent("Syncing Athletes..."));
    // The command is mapped before load() is called, so a completion cannot come before there is
    // something to receive it.
    commandMap().mapOnce<AthleteSynchCompleteCommand>(AthletesSyncFacadeEvent::COMPLETE);
    injector().mapSingleton<AthleteSyncFacade>();
    get<AthleteSyncFacade>().load();
}

void ApplicationConfigReadyCommand::fillLandingModel(const XmlElement& config)
{
    LandingDays days;
    for (const XmlElement& landing : config.all("landing")) {
        // Only the first day element of each landing element is read.
        const XmlElement day = landing.first("day");
        // The image address is plain concatenation, so the base path must end in a slash. The
        // index is the size before the insertion: the first day gets 0, the second 1.
        days.add({.day = day.attribute("id"),
                  .date = day.textOf("date"),
                  .twitterHandle = day.textOf("twitter_handle"),
                  .image = day.textOf("image"),
                  .imageURL = get<RemoteBasePath>().text + day.textOf("image"),
                  .ngbID = day.textOf("ngb"),
                  .ngbName = day.first("ngb").attribute("name"),
                  .index = static_cast<int>(days.all().size())});
    }

    auto& model = get<ILandingPageModel>();
    model.setCollection(std::move(days));
    model.setTodaysDate(DateText::todayInGamesYear());
    // The current date starts out as today's date, read back from the model so that the two agree.
    model.setCurrentDate(model.todaysDate());
}

void AthleteSynchCompleteCommand::execute()
{
    // The facade was mapped for this one sync, so its mapping ends here.
    injector().unmap<AthleteSyncFacade>();
    SyncRecord::write();
    get<ICSSService>().loadCSS(get<CssPath>().text);
}

void ApplicationCSSReadyCommand::execute()
{
    detain();
    // Mapped here and not in probe(), which can run several times, so that retries do not map it
    // again.
    commandMap().mapOnce<UserFacebookInitCompleteCommand>(UserFacebookEvent::INIT_COMPLETE);
    dispatch(SplashScreenEvent("Setting Facebook..."));
    probe();
}

void ApplicationCSSReadyCommand::probe()
{
    // An empty body counts as offline and leads to the alert; any other answer starts Facebook
    // after a pause of one second.
    own(Http::get(Settings::current().web.probeUrl, [this](const Http::Body& page) {
        if (page) {
            own(Clock::after(kPauseAfterProbe, [this] { startFacebook(); }));
        } else {
            offerRetry();
        }
    }));
}

void ApplicationCSSReadyCommand::offerRetry()
{
    // The alert keeps its action beyond this call, so the retry is wrapped in whileDetained, which
    // ties it to the time this command is held.
    dispatch(
        AlertEvent(AlertEvent::SHOW_ALERT, {.title = "You are currently offline",
                                            .message = "Please connect to internet to view this application.",
                                            .btn1Label = "Try Again",
                                            .btn1Callback = whileDetained([this] { probe(); })}));
}

void ApplicationCSSReadyCommand::startFacebook()
{
    get<IUserFacebookInitService>().init(get<FacebookApplicationConfig>().appId);
    // Ends the detention begun in execute(); until a probe succeeds, the command stays held.
    release();
}

} // namespace korvessa
