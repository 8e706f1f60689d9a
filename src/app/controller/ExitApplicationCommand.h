#pragma once

#include "platform/mvc/Command.h"

namespace korvessa {

/// Asks whether the user really wants to quit, and quits.
class ExitApplicationCommand final : public Command {
public:
    using Command::Command;

    void execute();
};

} // namespace korvessa
