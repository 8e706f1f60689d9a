#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "platform/mvc/Mediator.h"

namespace korvessa {

/// What every page's mediator does: it passes on resizes and page requests, and makes the hand-over, in
/// which the page that has left tells the one that has come in.
template <class Page>
class PageMediator : public Mediator<Page> {
public:
    using Mediator<Page>::Mediator;

protected:
    void onRegister() override
    {
        this->onBus(NavigationEvent::TRANSITION_VIEW_COMPLETE,
                    [this] { this->view().onTransitionInComplete(); });
        this->onBus(VLTEvent::STAGE_RESIZE, [this] { this->view().onStageResize(); });
        this->relay(NavigationEvent::REQUEST_PAGE);
    }

    void onRemove() override
    {
        this->view().onTransitionOutComplete();
        this->dispatch(NavigationEvent(NavigationEvent::TRANSITION_VIEW_COMPLETE));
    }

    /// For a page with remote content: relays its request and its readiness, and hands it the answer.
    /// Data that comes for a page that has gone never gets this far.
    void serveRemoteData(void (Page::*receive)(const PageData&))
    {
        this->relay(NavigationEvent::REQUEST_PAGE_DATA);
        this->relay(NavigationEvent::VIEW_IS_READY_FOR_TRANSITON);
        this->onBus(NavigationEvent::REQUESTED_PAGE_DATA_READY,
                    [this, receive](const NavigationEvent& event) { (this->view().*receive)(*event.data); });
    }
};

} // namespace korvessa
