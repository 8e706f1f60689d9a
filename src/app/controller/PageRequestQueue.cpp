#include "app/controller/PageRequestQueue.h"

#include "app/controller/events/NavigationEvent.h"
#include "platform/motion/Clock.h"

namespace korvessa {

PageRequestQueue::PageRequestQueue(Context& context) : Actor(context)
{
    listen(bus(), NavigationEvent::REQUESTED_PAGE_READY, [this] { isRoadTaken_ = true; });
    // The incoming page hears this event too, and has to be live before it is asked to leave.
    listen(bus(), NavigationEvent::TRANSITION_VIEW_COMPLETE, [this] {
        own(Clock::soon([this] {
            isRoadTaken_ = false;
            runWaiting();
        }));
    });
}

Subscription PageRequestQueue::submit(Action request)
{
    const auto callback = std::make_shared<Callback<>>(std::move(request));
    waiting_.push_back(callback);
    runWaiting();
    return Subscription(callback);
}

void PageRequestQueue::runWaiting()
{
    while (!isRoadTaken_ && !waiting_.empty()) {
        const auto request = waiting_.front().lock();
        waiting_.pop_front();
        if (request) {
            request->complete();
        }
    }
}

} // namespace korvessa
