#include "platform/events/Turn.h"

#include <utility>
#include <vector>

namespace korvessa {
namespace {

int depth = 0;
std::vector<std::shared_ptr<const void>> kept;

} // namespace

Turn::Turn()
{
    ++depth;
}

Turn::~Turn()
{
    // Destructors may let go of further objects.
    while (depth == 1 && !kept.empty()) {
        std::exchange(kept, {}).clear();
    }
    --depth;
}

void Turn::keepAlive(std::shared_ptr<const void> object)
{
    if (depth > 0) {
        kept.push_back(std::move(object));
    }
}

} // namespace korvessa
