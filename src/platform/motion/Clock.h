#pragma once

#include "platform/events/Callback.h"

#include <QDateTime>

#include <chrono>
#include <optional>

namespace korvessa {

using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The one source of time: timers, frames and "now". It sleeps while nothing waits for it.
/// Callbacks come from the event loop, never from inside the call that asked for them; those that are
/// due together come in the order in which they were asked for.
class Clock {
public:
    static constexpr int kDefaultFrameRate = 30;

    /// Calls `action` once after `delay`, unless the returned handle is dropped first.
    static Subscription after(Duration delay, Action action);
    /// Calls `action` once, as soon as the current turn is over.
    static Subscription soon(Action action) { return after(0ms, std::move(action)); }
    /// Calls `action` every `interval` until the handle is dropped.
    static Subscription every(Duration interval, Action action);
    /// Calls `action` on every frame until the handle is dropped. All such callbacks share one beat.
    static Subscription eachFrame(Action action);

    static int frameRate();
    static void setFrameRate(int framesPerSecond);

    /// The date and time, in the local zone.
    static QDateTime now();
    /// Time that never runs backwards, counted from an arbitrary start.
    static Duration elapsed();

    Clock() = delete;
};

/// While it lives, the clock stands still and moves only by `advance`. Timers that were started on the
/// real clock are dropped, so create it first.
class ManualClock {
public:
    explicit ManualClock(const QDateTime& start);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// Moves time on, running every timer and frame that falls due, each at its own moment.
    void advance(Duration span);
    /// Sets the date and time without running anything.
    void setNow(const QDateTime& now);
    /// How long until the next timer or frame; nothing when nothing waits.
    std::optional<Duration> nextWait() const;
};

} // namespace korvessa
