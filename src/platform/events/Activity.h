#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <list>
#include <optional>

namespace korvessa {

/// Marks, for as long as it lives, work that takes real time: a request, a decode, a page load.
/// Whoever drives the app on a manual clock waits for these before moving time on, and can say which ones
/// are still under way, and how long ago in real time any of them last moved on, which the manual clock
/// cannot tell. To be created and destroyed on the app's thread.
class Activity {
public:
    using RealTime = std::chrono::steady_clock;

    /// `what` names the work and what it is for, such as "GET http://host/path". It must hold no secret.
    explicit Activity(QString what)
        : place_(
              underWay_.insert(underWay_.end(), {.what = std::move(what), .lastProgress = RealTime::now()}))
    {
    }
    ~Activity() { underWay_.erase(place_); }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    /// Notes that the work has moved on, as a transfer does with each piece of data that arrives.
    void noteProgress() { place_->lastProgress = RealTime::now(); }

    static int count() { return static_cast<int>(underWay_.size()); }
    /// What each activity under way is for, oldest first.
    static QStringList underWay()
    {
        QStringList names;
        for (const Entry& entry : underWay_) {
            names.append(entry.what);
        }
        return names;
    }
    /// The real time since the latest start or progress of any activity under way; nothing when none is.
    static std::optional<RealTime::duration> sinceLatestProgress()
    {
        std::optional<RealTime::time_point> latest;
        for (const Entry& entry : underWay_) {
            latest = std::max(latest.value_or(entry.lastProgress), entry.lastProgress);
        }
        return latest ? std::optional(RealTime::now() - *latest) : std::nullopt;
    }

    /// An address as an activity names it: without the user, the query and the fragment, any of which may
    /// hold a secret, as a sign-in's redirect holds its token in the fragment.
    static QString nameOf(const QUrl& address)
    {
        return address.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    }

private:
    struct Entry {
        QString what;
        RealTime::time_point lastProgress;
    };

    static inline std::list<Entry> underWay_;
    std::list<Entry>::iterator place_;
};

} // namespace korvessa
