/*
 * Builds the diagnostic text of a tweet button event, turning its flags and phase into words.
 */
#include "app/controller/events/TwitterButtonEvent.h"

namespace korvessa {
namespace {

QString nameOf(EventPhase phase)
{
    switch (phase) {
    case EventPhase::Capturing:
        return "capturing";
    case EventPhase::AtTarget:
        return "at target";
    case EventPhase::Bubbling:
        return "bubbling";
    case EventPhase::None:
        // Shares the final return, which also covers a value outside the enumeration.
        break;
    }
    return "none";
}

QString nameOf(bool flag)
{
    return flag ? "true" : "false";
}

} // namespace

QString TwitterButtonEvent::toString() const
{
    // All four values go into one arg() call, so a percent sign in a type name is not taken for a
    // placeholder.
    return QString("TwitterButtonEvent \"%1\": bubbles %2, cancelable %3, phase %4")
        .arg(QString::fromUtf8(type().name.data(), static_cast<qsizetype>(type().name.size())),
             nameOf(bubbles()), nameOf(cancelable()), nameOf(eventPhase()));
}

} // namespace korvessa
