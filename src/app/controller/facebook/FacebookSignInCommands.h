#pragma once

#include "app/controller/events/UserFacebookEvent.h"
#include "platform/mvc/Command.h"

namespace korvessa {

/// The step of the start-up that follows the Facebook restore: starts the Twitter restore.
class UserFacebookInitCompleteCommand final : public Command {
public:
    using Command::Command;

    void execute();
};

class FacebookLoginCommand final : public Command {
public:
    using Command::Command;

    void execute(const UserFacebookEvent& event);
};

class FacebookLogoutCommand final : public Command {
public:
    using Command::Command;

    void execute();
};

} // namespace korvessa
