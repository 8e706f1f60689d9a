#pragma once

#include "platform/mvc/Command.h"

namespace korvessa {

/// The last step of the start-up: swaps its wiring for that of normal operation, and asks for the first page.
class ApplicationReadyCommand final : public Command {
public:
    using Command::Command;

    void execute();

private:
    void dropStartupWiring();
    void mapServices();
    void mapCommands();
};

} // namespace korvessa
