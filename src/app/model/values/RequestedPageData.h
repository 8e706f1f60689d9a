#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/PageData.h"

namespace korvessa {

/// One entry of the page stack: a request from which its page can be built again.
struct RequestedPageData {
    ApplicationStates state;
    PageDataPtr data; ///< the request's own, never null
    /// The page has asked for its remote data and not had it yet, so it is not worth keeping.
    bool awaitsData = false;
    /// The page container holds the entry's page object, ready for a `POP`.
    bool isKept = false;
};

} // namespace korvessa
