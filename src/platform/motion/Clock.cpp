/*
 * Runs all timers and frames from one scheduler, on real time or on a clock moved by hand. Timers
 * wait in a map sorted by due time, which keeps equal times in order of insertion. It holds
 * callbacks weakly: the subscription owns them, and dropping it is enough to cancel. On real time
 * a single QTimer wakes for the earliest entry; on manual time, advance() runs the entries itself.
 */
#include "platform/motion/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>

namespace korvessa {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Timer {
    std::weak_ptr<Callback<>> callback;
    std::optional<Duration> interval;
};

struct ManualTime {
    QDateTime origin;
    Duration elapsed{};
};

class Scheduler {
public:
    Duration elapsed() const
    {
        return manual ? manual->elapsed : std::chrono::duration_cast<Duration>(SteadyClock::now() - start_);
    }

    Subscription schedule(Duration delay, std::optional<Duration> interval, Action action)
    {
        auto callback = std::make_shared<Callback<>>(std::move(action));
        timers_.emplace(elapsed() + std::max(delay, 0ms), Timer{callback, interval});
        arm();
        return Subscription(std::move(callback));
    }

    Subscription addFrameListener(Action action)
    {
        auto callback = std::make_shared<Callback<>>(std::move(action));
        frameListeners_.push_back(callback);
        if (!nextFrame_.isActive()) {
            scheduleFrame();
        }
        return Subscription(std::move(callback));
    }

    // Discards entries at the front whose handles have been dropped, so that the one it reports is
    // live.
    std::optional<Duration> nextDue()
    {
        while (!timers_.empty() && timers_.begin()->second.callback.expired()) {
            timers_.erase(timers_.begin());
        }
        return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first);
    }

    // Must directly follow a nextDue() that returned a value, since it takes the first entry and
    // uses its callback unchecked.
    void runFirst()
    {
        const Timer timer = std::move(timers_.extract(timers_.begin()).mapped());
        const auto callback = timer.callback.lock();
        if (timer.interval) {
            // Put back before the call, which may itself change the timers. Counting from now
            // means that missed beats are not made up: a 100 ms timer run at 130 is next due at
            // 230.
            timers_.emplace(elapsed() + *timer.interval, timer);
            callback->call();
        } else {
            callback->complete();
        }
    }

    void reset(std::optional<ManualTime> time)
    {
        // Due times of one clock mean nothing on the other, so everything waiting is cleared along
        // with the switch.
        manual = std::move(time);
        frameRate = Clock::kDefaultFrameRate;
        nextFrame_.cancel();
        timers_.clear();
        frameListeners_.clear();
    }

    std::optional<ManualTime> manual;
    int frameRate = Clock::kDefaultFrameRate;

private:
    void scheduleFrame()
    {
        nextFrame_ = schedule(Duration(1s) / frameRate, std::nullopt, [this] { runFrame(); });
    }

    void runFrame()
    {
        // The next frame is counted from the start of this one, however long this one takes.
        scheduleFrame();
        // Goes over a copy, because a listener may add others; those start with the next frame.
        // Each is locked only at its turn, so one dropped earlier in the same frame is not called.
        for (const auto& entry : std::vector(frameListeners_)) {
            if (const auto listener = entry.lock()) {
                listener->call();
            }
        }
        std::erase_if(frameListeners_, [](const auto& entry) { return entry.expired(); });
        if (frameListeners_.empty()) {
            nextFrame_.cancel();
        }
    }

    /// Wakes for one timer at a time, so that input and painting get their turn in between.
    void arm()
    {
        const auto due = nextDue();
        if (manual || !due) {
            return;
        }
        // The application owns the timer, and the pointer turns null when it goes, while this
        // scheduler is static and may outlive it.
        if (!alarm_) {
            alarm_ = new QTimer(QCoreApplication::instance());
            alarm_->setSingleShot(true);
            alarm_->setTimerType(Qt::PreciseTimer);
            QObject::connect(alarm_, &QTimer::timeout, alarm_, [this] { wake(); });
        }
        alarm_->start(std::max(*due - elapsed(), 0ms));
    }

    void wake()
    {
        // Checked anew, because the handle may have been dropped or a manual clock started since
        // the alarm was set.
        if (const auto due = nextDue(); !manual && due && *due <= elapsed()) {
            runFirst();
        }
        arm();
    }

    SteadyClock::time_point start_ = SteadyClock::now();
    std::multimap<Duration, Timer> timers_;
    std::vector<std::weak_ptr<Callback<>>> frameListeners_;
    Subscription nextFrame_;
    QPointer<QTimer> alarm_;
};

Scheduler& scheduler()
{
    static Scheduler instance;
    return instance;
}

} // namespace

Subscription Clock::after(Duration delay, Action action)
{
    return scheduler().schedule(delay, std::nullopt, std::move(action));
}

Subscription Clock::every(Duration interval, Action action)
{
    // The repeat is at least 1 ms: at 0 the timer would stay due at the same moment and advance()
    // would never end.
    return scheduler().schedule(interval, std::max(interval, 1ms), std::move(action));
}

Subscription Clock::eachFrame(Action action)
{
    return scheduler().addFrameListener(std::move(action));
}

int Clock::frameRate()
{
    return scheduler().frameRate;
}

void Clock::setFrameRate(int framesPerSecond)
{
    scheduler().frameRate = std::max(framesPerSecond, 1);
}

QDateTime Clock::now()
{
    const auto& manual = scheduler().manual;
    return manual ? manual->origin.addMSecs(manual->elapsed.count()) : QDateTime::currentDateTime();
}

Duration Clock::elapsed()
{
    return scheduler().elapsed();
}

ManualClock::ManualClock(const QDateTime& start)
{
    scheduler().reset(ManualTime{start.toLocalTime()});
}

ManualClock::~ManualClock()
{
    scheduler().reset(std::nullopt);
}

void ManualClock::advance(Duration span)
{
    Scheduler& timers = scheduler();
    const Duration end = timers.elapsed() + span;
    // Asks again after each run, as callbacks may add and drop timers. With a 40 ms repeat,
    // advancing 100 ms from its start runs it at 40 and 80, leaves the clock at 100 and the next
    // run at 120.
    for (auto due = timers.nextDue(); due && *due <= end; due = timers.nextDue()) {
        timers.manual->elapsed = *due;
        timers.runFirst();
    }
    timers.manual->elapsed = end;
}

void ManualClock::setNow(const QDateTime& now)
{
    // Timers go by elapsed time, so only the origin shifts: with 5 s elapsed, it is set 5 s before
    // `now`.
    scheduler().manual->origin = now.toLocalTime().addMSecs(-Clock::elapsed().count());
}

std::optional<Duration> ManualClock::nextWait() const
{
    const auto due = scheduler().nextDue();
    return due ? std::optional(*due - Clock::elapsed()) : std::nullopt;
}

} // namespace korvessa
