#pragma once

#include "demo/DemoServer.h"
#include "platform/events/EventDispatcher.h"
#include "support/TemporaryStorage.h"
#include "support/Testing.h"

#include <stdexcept>

namespace korvessa {

/// A test of code that talks to the outside: the settings point at a demo server, the storage is empty
/// and the clock is manual.
class OnlineTest : public testing::Test {
protected:
    static constexpr int kFewAthletes = 60;

    explicit OnlineTest(int athletes = kFewAthletes);
    ~OnlineTest() override;

    /// Waits until nothing is under way. A stalled request is left to time out.
    void settle();

    /// Runs `start`, lets everything settle and returns the one event that `source` has dispatched.
    /// Any other number of events fails the test.
    template <class E>
    E outcomeOf(EventDispatcher& source, EventType<E> type, const Action& start = [] {})
    {
        std::vector<E> heard;
        const Subscription listening = source.on(type, [&heard](const E& event) { heard.push_back(event); });
        start();
        settle();
        if (heard.size() != 1) {
            throw std::runtime_error("Expected one event, heard " + std::to_string(heard.size()));
        }
        return heard.front();
    }

    /// Makes the server answer every request with `body`.
    void answerAllWith(const QByteArray& body) { server_.setFault("/", DemoFault::answer(body)); }

    /// Runs `check` once for each way in which a request can fail, and then once for each of `badBodies`.
    void forEachFailure(const QByteArrayList& badBodies, const Action& check);

    /// The paths and queries asked for since the last call.
    QStringList takeTargets();

    ManualClock clock_{testMoment()};
    TemporaryStorage storage_;
    DemoServer server_;

private:
    void pointSettingsAt(const QString& origin);
};

} // namespace korvessa
