#pragma once

namespace korvessa {

class IUserTwitterInitService {
public:
    virtual ~IUserTwitterInitService() = default;

    /// Restores the sign-in of an earlier run, without asking Twitter whether it still holds.
    /// Ends, whatever happens, in `UserTwitterEvent::INIT_COMPLETE` on the bus.
    virtual void init() = 0;
};

} // namespace korvessa
