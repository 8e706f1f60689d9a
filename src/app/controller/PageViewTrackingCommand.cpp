/*
 * Joins the parts of a page name with | and hands it to the shared PageViewTracker.
 */
#include "app/controller/PageViewTrackingCommand.h"

#include "app/model/api/IApplicationStateModel.h"
#include "app/model/api/ILandingPageModel.h"
#include "app/util/ScreenUtils.h"
#include "content/util/DateText.h"
#include "platform/display/Stage.h"
#include "platform/online/Analytics.h"

namespace korvessa {

void PageViewTrackingCommand::execute(const GATrackingEvent& event)
{
    const ApplicationStates state = get<IApplicationStateModel>().currentState();
    QStringList name{"korvessa", Stage::current()->device().operatingSystem,
                     ScreenUtils::isTablet() ? "tablet" : "mobile", nameOf(state)};
    // The landing page differs by day, so the requested date is added to the state's part, after
    // an underscore.
    if (state == ApplicationStates::LANDING) {
        name.last() += '_' + DateText::of(get<ILandingPageModel>().requestedDate());
    }
    // A path that equals the state's name would only repeat it.
    if (event.path != nameOf(state)) {
        name.append(event.path);
    }
    get<PageViewTracker>().trackPageview(name.join('|'));
}

} // namespace korvessa
