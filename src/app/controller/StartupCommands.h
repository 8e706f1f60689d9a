#pragma once

#include "app/controller/events/ApplicationConfigEvent.h"
#include "platform/mvc/Command.h"

namespace korvessa {

// The start-up chain, in order. Each step maps the next before it starts what it waits for.

/// Fetches the configuration document.
class ApplicationStartCommand final : public Command {
public:
    using Command::Command;

    void execute();
};

/// Builds the models from the configuration, and starts the athlete sync.
class ApplicationConfigReadyCommand final : public Command {
public:
    using Command::Command;

    void execute(const ApplicationConfigEvent& event);

private:
    void fillLandingModel(const XmlElement& config);
};

/// Notes the sync, and loads the style sheet.
class AthleteSynchCompleteCommand final : public Command {
public:
    using Command::Command;

    void execute();
};

/// Waits until the network answers, and starts the restore of the sign-ins, Facebook's first.
/// `ApplicationReadyCommand` follows those.
class ApplicationCSSReadyCommand final : public Command {
public:
    using Command::Command;

    void execute();

private:
    void probe();
    void offerRetry();
    void startFacebook();
};

} // namespace korvessa
