#pragma once

#include "app/controller/events/UserTwitterEvent.h"
#include "platform/mvc/Command.h"

namespace korvessa {

/// The last step of the start-up: announces that the app is ready.
class UserTwitterInitCompleteCommand final : public Command {
public:
    using Command::Command;

    void execute();
};

class TwitterLoginCommand final : public Command {
public:
    using Command::Command;

    void execute(const UserTwitterEvent& event);
};

class TwitterLogoutCommand final : public Command {
public:
    using Command::Command;

    void execute();
};

} // namespace korvessa
