#pragma once

#include "content/net/facades/FacadeEvents.h"
#include "content/net/services/ContentServices.h"
#include "platform/motion/Clock.h"
#include "platform/mvc/Actor.h"

namespace korvessa {

/// Copies the service's athlete list into the local store, page after page, until a page is empty or
/// fails. It then dispatches `AthletesSyncFacadeEvent::COMPLETE` on the bus.
class AthleteSyncFacade final : public Actor {
public:
    /// The filter of every sync until one has run to its end: all athletes of the season.
    static constexpr auto ALL = "?ngbid=&status=&type=&season=C90DDD24-33CB-459F-8DD9-685DA73E09DF";
    /// The filter of later syncs: one type of athlete.
    static constexpr auto PARA =
        "?type=A96508CC-9C77-4DDC-8BAD-50010ECB8389&season=C90DDD24-33CB-459F-8DD9-685DA73E09DF";

    explicit AthleteSyncFacade(Context& context);

    void load();

private:
    void loadNextPage();
    void onPage(const GetAthletesServiceEvent& answer);

    GetAthletesService athletes_;
    QString filter_;
    int page_ = 0;
    Duration startTime_{};
};

} // namespace korvessa
