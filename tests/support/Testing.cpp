#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace korvessa {

bool waitUntil(const std::function<bool()>& condition, ManualClock* clock, Duration limit)
{
    // Conditions may depend on other threads, which do not wake the event loop.
    QTimer heartbeat;
    heartbeat.start(2ms);

    const QDeadlineTimer deadline(limit);
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    do {
        QCoreApplication::processEvents(flags);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (clock) {
            clock->advance(0ms);
        }
        if (condition()) {
            return true;
        }
        flags = QEventLoop::WaitForMoreEvents;
    } while (!deadline.hasExpired());
    return false;
}

} // namespace korvessa
