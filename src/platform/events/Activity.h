#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <list>

namespace korvessa {

/// Marks, for as long as it lives, work that takes real time: a request, a decode, a page load.
/// Whoever drives the app on a manual clock waits for these before moving time on, and can say which ones
/// are still under way. To be created and destroyed on the app's thread.
class Activity {
public:
    /// `what` names the work and what it is for, such as "GET http://host/path". It must hold no secret.
    explicit Activity(QString what) : place_(underWay_.insert(underWay_.end(), std::move(what))) {}
    ~Activity() { underWay_.erase(place_); }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    static int count() { return static_cast<int>(underWay_.size()); }
    /// What each activity under way is for, oldest first.
    static QStringList underWay() { return {underWay_.begin(), underWay_.end()}; }

    /// An address as an activity names it: without the user, the query and the fragment, any of which may
    /// hold a secret, as a sign-in's redirect holds its token in the fragment.
    static QString nameOf(const QUrl& address)
    {
        return address.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    }

private:
    static inline std::list<QString> underWay_;
    std::list<QString>::iterator place_;
};

} // namespace korvessa
