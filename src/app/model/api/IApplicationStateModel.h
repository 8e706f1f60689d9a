#pragma once

#include "app/model/NavigationTransitionTypes.h"
#include "app/model/values/RequestedPageData.h"

#include <optional>

namespace korvessa {

/// Where the user is, and the requests that led there.
class IApplicationStateModel {
public:
    virtual ~IApplicationStateModel() = default;

    /// The state of the latest request; after a back request, that of the stack's new top.
    virtual void setRequestedState(ApplicationStates state) = 0;
    virtual ApplicationStates requestedState() const = 0;

    /// Names the incoming page from the moment its request is handled.
    virtual void setCurrentState(ApplicationStates state) = 0;
    virtual ApplicationStates currentState() const = 0;

    /// The current state as it was before the latest request that was not a `POP`.
    virtual void setPreviousState(ApplicationStates state) = 0;
    virtual std::optional<ApplicationStates> previousState() const = 0;

    /// Kept for whoever sets it; the app itself does not. Null at start.
    virtual PageDataPtr previousStateData() const = 0;
    virtual void setPreviousStateData(PageDataPtr data) = 0;

    virtual void setRequestedTransition(NavigationTransitionTypes transition) = 0;
    virtual NavigationTransitionTypes requestedTransition() const = 0;

    virtual void setHasPreloader(bool hasPreloader) = 0;
    virtual bool hasPreloader() const = 0;

    /// The page stack, oldest entry first. Only back requests shrink it.
    virtual std::vector<RequestedPageData>& pageData() = 0;
    virtual void pushPageRequest(RequestedPageData entry) = 0;
    /// Removes the top entry and returns the new top. Both give null for an empty stack.
    virtual RequestedPageData* popPageRequest() = 0;
    virtual RequestedPageData* getCurrentPageData() = 0;
};

} // namespace korvessa
