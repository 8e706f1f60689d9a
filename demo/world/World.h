#pragma once

#include "demo/world/Configuration.h"
#include "demo/world/Newsroom.h"
#include "demo/world/Roster.h"

#include <algorithm>
#include <functional>

namespace korvessa::demo {

/// The invented Arvania that all demo services tell of. It never changes, so any thread may read it.
class World {
public:
    World(QString origin, int athleteCount, int dayCount = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] const QString& origin() const { return origin_; }
    [[nodiscard]] const QByteArray& configXml() const { return configuration_.served; }
    [[nodiscard]] const std::vector<Sport>& sports() const { return configuration_.sports; }
    [[nodiscard]] const std::vector<Day>& days() const { return configuration_.days; }
    [[nodiscard]] const std::vector<Athlete>& athletes() const { return athletes_; }
    [[nodiscard]] const std::vector<Article>& articles() const { return articles_; }

private:
    QString origin_;
    Configuration configuration_;
    std::vector<Athlete> athletes_;
    std::vector<Article> articles_;
};

/// The first item whose `member` (a field or a getter) equals `value`, or null.
template <typename Item, typename Member, typename Value>
const Item* findBy(const std::vector<Item>& items, Member member, const Value& value)
{
    const auto found =
        std::ranges::find_if(items, [&](const Item& item) { return std::invoke(member, item) == value; });
    return found != items.end() ? &*found : nullptr;
}

} // namespace korvessa::demo
