/*
 * Keeps a stack of destroy actions and runs it from the top, popping each first so that an action
 * may push more.
 */
#include "platform/mvc/Singleton.h"

namespace korvessa {
namespace {

std::vector<Action> destroyers;

} // namespace

void SingletonScope::destroyAll()
{
    while (!destroyers.empty()) {
        const Action destroy = std::move(destroyers.back());
        destroyers.pop_back();
        destroy();
    }
}

void SingletonScope::remember(Action destroy)
{
    destroyers.push_back(std::move(destroy));
}

} // namespace korvessa
