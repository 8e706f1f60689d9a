/*
 * Holds the navigation state in plain fields and the page requests in a vector whose back is the
 * current page. The setters do not affect one another: pushing or popping an entry leaves the
 * requested, current and previous states as they were, so the caller has to update those itself.
 */
#pragma once

#include "app/model/api/IApplicationStateModel.h"

namespace korvessa {

class ApplicationStateModel final : public IApplicationStateModel {
public:
    void setRequestedState(ApplicationStates state) override { requestedState_ = state; }
    ApplicationStates requestedState() const override { return requestedState_; }

    void setCurrentState(ApplicationStates state) override { currentState_ = state; }
    ApplicationStates currentState() const override { return currentState_; }

    void setPreviousState(ApplicationStates state) override { previousState_ = state; }
    std::optional<ApplicationStates> previousState() const override { return previousState_; }

    PageDataPtr previousStateData() const override { return previousStateData_; }
    void setPreviousStateData(PageDataPtr data) override { previousStateData_ = std::move(data); }

    void setRequestedTransition(NavigationTransitionTypes transition) override { transition_ = transition; }
    NavigationTransitionTypes requestedTransition() const override { return transition_; }

    void setHasPreloader(bool hasPreloader) override { hasPreloader_ = hasPreloader; }
    bool hasPreloader() const override { return hasPreloader_; }

    // Hands out the stack itself, so changes made through the reference are changes to the model.
    std::vector<RequestedPageData>& pageData() override { return stack_; }
    void pushPageRequest(RequestedPageData entry) override { stack_.push_back(std::move(entry)); }

    // With entries A and B this drops B and returns A; with A alone it empties the stack and
    // returns null.
    RequestedPageData* popPageRequest() override
    {
        if (!stack_.empty()) {
            stack_.pop_back();
        }
        return getCurrentPageData();
    }

    // Points into the vector, so the pointer must not be kept across a push or a pop.
    RequestedPageData* getCurrentPageData() override { return stack_.empty() ? nullptr : &stack_.back(); }

private:
    ApplicationStates requestedState_ = ApplicationStates::SPLASH;
    ApplicationStates currentState_ = ApplicationStates::SPLASH;
    // Empty until first set, unlike the two states above, which start as SPLASH.
    std::optional<ApplicationStates> previousState_;
    PageDataPtr previousStateData_;
    NavigationTransitionTypes transition_ = NavigationTransitionTypes::REPLACE;
    bool hasPreloader_ = false;
    std::vector<RequestedPageData> stack_;
};

} // namespace korvessa
