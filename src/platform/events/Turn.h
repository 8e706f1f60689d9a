#pragma once

#include <memory>

namespace korvessa {

/// One call into the app from outside: an event dispatch, a timer, a frame or an answer.
///
/// Whatever is let go during a turn (a removed display object, a mediator, a finished command) stays
/// alive until the outermost turn ends. A callback may therefore remove its own object and carry on.
class Turn {
public:
    Turn();
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    /// Holds `object` until the outermost turn ends; outside any turn it is released at once.
    static void keepAlive(std::shared_ptr<const void> object);
};

} // namespace korvessa
