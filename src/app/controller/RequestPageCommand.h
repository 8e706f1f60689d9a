#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "app/model/api/IApplicationStateModel.h"
#include "platform/mvc/Command.h"

namespace korvessa {

/// Carries out a page request when its turn comes: updates the page stack, gathers the page's local data and
/// announces `REQUESTED_PAGE_READY`. A request that has no page to show is ignored.
class RequestPageCommand final : public Command {
public:
    using Command::Command;

    void execute(const NavigationEvent& event);

private:
    bool canShow(const PageRequest& request) const;
    void carryOut(const PageRequest& request);
    /// Returns the transition that really takes place.
    NavigationTransitionTypes goBack(NavigationTransitionTypes asked);
    void goForward(const PageRequest& request);

    PageDataPtr localData(const RequestedPageData& entry);
    PageDataPtr landingData(const PageData& request);
    void trackPageView(const PageData& local);

    IApplicationStateModel& model_ = get<IApplicationStateModel>();
};

} // namespace korvessa
