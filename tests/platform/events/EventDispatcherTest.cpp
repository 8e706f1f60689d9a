/*
 * Checks how a dispatcher picks listeners and what happens when these change it from within a
 * dispatch. Listeners write numbers to a list, whose order is the order of the calls. A listener
 * lasts as long as the subscription that on returned, so the tests keep these in variables.
 */
#include "platform/events/EventDispatcher.h"

#include "support/Testing.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

struct Ping : EventOf<Ping> {
    static constexpr Type DONE{"done"};
    static constexpr Type OTHER{"other"};
    using EventOf::EventOf;
};

// Has the same text as a type of Ping, so that routing by the text alone would be noticed.
struct Pong : EventOf<Pong> {
    static constexpr Type DONE{"done"};
    using EventOf::EventOf;
};

TEST(EventDispatcher, RoutesByClassAndTypeInTheOrderOfListening)
{
    EventDispatcher bus;
    std::vector<int> heard;
    Subscriptions listening;
    listening += bus.on(Ping::DONE, [&] { heard.push_back(1); });
    listening += bus.on(Pong::DONE, [&] { heard.push_back(2); });
    listening += bus.on(Ping::OTHER, [&] { heard.push_back(3); });
    listening += bus.on(Ping::DONE, [&](Ping& event) {
        heard.push_back(4);
        event.stopImmediatePropagation();
        event.preventDefault();
    });
    listening += bus.on(Ping::DONE, [&] { heard.push_back(5); });

    // The result is false because a listener prevented the default, and 5 is missing because the
    // same listener stopped the dispatch at once.
    EXPECT_FALSE(bus.dispatch(Ping(Ping::DONE)));
    EXPECT_THAT(heard, ElementsAre(1, 4));
}

TEST(EventDispatcher, ListenersMayComeAndGoDuringADispatch)
{
    EventDispatcher bus;
    std::vector<int> heard;
    Subscription first;
    Subscription second;
    Subscription late;
    // The listener goes on using its captures after cancelling itself, so it must outlive its own
    // subscription until it returns. One added during a dispatch waits for the next, and one
    // cancelled before its turn is skipped.
    first = bus.on(Ping::DONE, [&] {
        first.cancel();
        second.cancel();
        late = bus.on(Ping::DONE, [&] { heard.push_back(3); });
        heard.push_back(1);
    });
    second = bus.on(Ping::DONE, [&] { heard.push_back(2); });

    bus.dispatch(Ping(Ping::DONE));
    EXPECT_THAT(heard, ElementsAre(1));
    bus.dispatch(Ping(Ping::DONE));
    EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST(EventDispatcher, AListenerMayDestroyTheDispatcher)
{
    auto source = std::make_unique<EventDispatcher>();
    // Destroys the dispatcher while it is still going through its listeners. The second must then
    // not run, and its handle must report that it is inactive.
    const auto first = source->on(Ping::DONE, [&] { source.reset(); });
    const auto second = source->on(Ping::DONE, [] { FAIL(); });

    source->dispatch(Ping(Ping::DONE));
    EXPECT_FALSE(second.isActive());
}

} // namespace
} // namespace korvessa
