#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/NavigationTransitionTypes.h"
#include "app/model/PageData.h"
#include "platform/events/Event.h"

#include <optional>

namespace korvessa {

/// Which page is meant, and how it comes in.
struct PageRequest {
    /// A request without a state goes back, by `POP` or `REPLACE_POP`.
    std::optional<ApplicationStates> state;
    NavigationTransitionTypes transition = NavigationTransitionTypes::REPLACE;
    PageDataPtr data; ///< a request may have none; the announcements always do
    bool hasPreloader = true;
};

/// The steps of the road from one page to the next. A copy shares the page data.
struct NavigationEvent : EventOf<NavigationEvent>, PageRequest {
    static constexpr Type REQUEST_PAGE{"REQUEST_PAGE"};
    /// The page's local data has been gathered, and its transition can start.
    static constexpr Type REQUESTED_PAGE_READY{"REQUESTED_PAGE_READY"};
    /// The outgoing page has left the display tree.
    static constexpr Type TRANSITION_VIEW_COMPLETE{"TRANSITION_VIEW_COMPLETE"};
    /// A page that has slid in asks for its remote data; `hasPreloader` says whether the wait shows.
    static constexpr Type REQUEST_PAGE_DATA{"REQUEST_PAGE_DATA"};
    static constexpr Type REQUESTED_PAGE_DATA_READY{"REQUESTED_PAGE_DATA_READY"};
    /// The page has laid its remote data out.
    static constexpr Type VIEW_IS_READY_FOR_TRANSITON{"VIEW_IS_READY_FOR_TRANSITON"};
    /// The user asks to quit.
    static constexpr Type EXIT{"EXIT"};

    explicit NavigationEvent(Type type, PageRequest request = {}, Bubbles bubbles = Bubbles::No)
        : EventOf(type, bubbles), PageRequest(std::move(request))
    {
    }
    /// An event whose state, transition, data and preloader flag are set after it is made.
    NavigationEvent(Type type, Bubbles bubbles, Cancelable cancelable = Cancelable::No)
        : EventOf(type, bubbles, cancelable)
    {
    }

    /// `dispatch(NavigationEvent::requestPage({.state = ARTICLE_DETAILS, .data = PageData::of(id)}))`
    static NavigationEvent requestPage(PageRequest request, Bubbles bubbles = Bubbles::No)
    {
        return NavigationEvent(REQUEST_PAGE, std::move(request), bubbles);
    }

    /// On `REQUESTED_PAGE_READY`: how many entries the page stack now has.
    std::size_t depth = 0;
};

} // namespace korvessa
