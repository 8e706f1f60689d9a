#pragma once

#include "platform/events/Subscription.h"

#include <functional>

namespace korvessa {

class DisplayObject;

/// Native views lie above the whole stage: left alone, one would show through an alert or a menu and take
/// the touches that are meant for it. This tells the view's holder when to give way.
///
/// `holder`, which is on the stage, counts as covered while something that takes touches lies over its
/// middle. `onChange` is called at once, and then from the event loop whenever an object that comes or goes
/// changes the answer. The handle must not outlive `holder`.
Subscription watchCover(const DisplayObject& holder, std::function<void(bool isCovered)> onChange);

} // namespace korvessa
