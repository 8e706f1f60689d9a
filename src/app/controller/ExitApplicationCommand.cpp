/*
 * Puts the question in an alert and ends the application only when the user answers Yes.
 */
#include "app/controller/ExitApplicationCommand.h"

#include "app/controller/events/AlertEvent.h"
#include "platform/native/System.h"

namespace korvessa {

void ExitApplicationCommand::execute()
{
    // The command must outlive execute, as both callbacks use it later; either answer releases it,
    // Yes just before the exit.
    detain();
    const Action quit = whileDetained([this] {
        release();
        System::exit();
    });
    dispatch(AlertEvent(AlertEvent::SHOW_ALERT, {.title = "Team Arvania",
                                                 .message = "Are you sure you want to exit the application?",
                                                 .btn1Label = "Yes",
                                                 .btn1Callback = quit,
                                                 .btn2Label = "No",
                                                 .btn2Callback = whileDetained([this] { release(); })}));
}

} // namespace korvessa
