#pragma once

#include "platform/io/Xml.h"
#include "platform/mvc/Singleton.h"

namespace korvessa {

/// One trials event. All four are display texts; the date is never parsed.
struct EventListingVO {
    QString NGB;
    QString discipline;
    QString date;
    QString location;
};

/// The trials schedule, read once at start-up from the configuration document.
class EventScheduleCollection : public Singleton<EventScheduleCollection> {
public:
    /// Appends one entry for each `event` element.
    void parseXML(const QList<XmlElement>& events)
    {
        for (const XmlElement& event : events) {
            events_.append({event.textOf("ngb"), event.textOf("discipline"), event.textOf("date"),
                            event.textOf("location")});
        }
    }

    const QList<EventListingVO>& eventScheduleArray() const { return events_; }

private:
    friend Singleton;
    EventScheduleCollection() = default;

    QList<EventListingVO> events_;
};

} // namespace korvessa
