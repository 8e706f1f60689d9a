#pragma once

namespace korvessa {

/// Marks, for as long as it lives, work that takes real time: a request, a decode, a page load.
/// Whoever drives the app on a manual clock waits for these before moving time on.
/// To be created and destroyed on the app's thread.
class Activity {
public:
    Activity() { ++underWay; }
    ~Activity() { --underWay; }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    static int count() { return underWay; }

private:
    static inline int underWay = 0;
};

} // namespace korvessa
