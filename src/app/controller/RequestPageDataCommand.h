#pragma once

#include "app/model/api/IApplicationStateModel.h"
#include "platform/mvc/Command.h"

namespace korvessa {

/// Has the facade of the current state load the page's remote content, and stays until that is announced.
/// When another page is requested first, it drops the load and takes the preloader down.
class RequestPageDataCommand final : public Command {
public:
    using Command::Command;

    void execute();

private:
    void load();
    void abandon();

    /// The facade, noted so that its load can be dropped.
    template <class Facade>
    Facade& facade();

    IApplicationStateModel& model_ = get<IApplicationStateModel>();
    Action dropLoad_;
};

} // namespace korvessa
