#pragma once

#include "demo/http/DemoRequest.h"
#include "demo/http/Response.h"

#include <QDateTime>
#include <QHash>

#include <mutex>

namespace korvessa::demo {

class World;
struct Athlete;

/// Facebook's sign-in dialog and the Graph reads, posts and pictures. Reads need one of the demo's three
/// tokens and posts the user's. A cheer shows on the athlete's wall for as long as the service lives. Safe to
/// use from any thread; the world must outlive it.
class FacebookService {
public:
    explicit FacebookService(const World& world) : world_(&world) {}

    Answer answer(const DemoRequest& request, const QDateTime& now);

private:
    /// What the page `name` has under `edge` ("", "posts" or "feed"); empty when there is no such page.
    QJsonObject read(const QString& name, const QString& edge, const QDateTime& now);
    QJsonArray wall(const Athlete& athlete, const QDateTime& now);
    Response post(const DemoRequest& request, const QDateTime& now);
    [[nodiscard]] Response picture(const QString& id) const;

    const World* world_;
    std::mutex mutex_;
    /// The user's posts by the id that they were made on, newest first.
    QHash<QString, QJsonArray> posted_;
};

} // namespace korvessa::demo
