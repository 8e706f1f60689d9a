/*
 * Answers a tap on the link in the schedule's intro by replacing the page with the athletes'
 * listing, without a preloader.
 */
#pragma once

#include "app/view/EventsPageView.h"
#include "app/view/PageMediator.h"
#include "platform/text/TextField.h"

namespace korvessa {

class EventsPageViewMediator final : public PageMediator<EventsPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        // The link's own address is not looked at: any link event heard on the view leads to the
        // same listing.
        listen(view(), TextEvent::LINK, [this] {
            dispatch(NavigationEvent::requestPage({.state = ApplicationStates::ATHLETES_LISTING,
                                                   .transition = NavigationTransitionTypes::REPLACE,
                                                   .hasPreloader = false}));
        });
    }
};

} // namespace korvessa
