#pragma once

#include "platform/mvc/Actor.h"

#include <deque>

namespace korvessa {

/// Lets page requests onto the road one at a time, so that the page stack never runs ahead of the screen.
/// The road is taken from a `REQUESTED_PAGE_READY` until that page has slid in.
class PageRequestQueue final : public Actor {
public:
    explicit PageRequestQueue(Context& context);

    /// Runs `request` at once when the road is free, and otherwise when its turn comes.
    Subscription submit(Action request);

    bool isIdle() const { return !isRoadTaken_; }

private:
    void runWaiting();

    bool isRoadTaken_ = false;
    std::deque<std::weak_ptr<Callback<>>> waiting_;
};

} // namespace korvessa
