#pragma once

#include "app/model/ApplicationStates.h"

#include <map>
#include <memory>

namespace korvessa {

class MediatorMap;
class PageView;

/// Which page class serves which states.
class PageTable {
public:
    PageTable();

    /// Maps each page class of the table to its mediator.
    static void mapMediators(MediatorMap& mediators);

    bool contains(ApplicationStates state) const { return factories_.contains(state); }
    /// A new page for a state that the table contains.
    std::shared_ptr<PageView> create(ApplicationStates state) const { return factories_.at(state)(); }

private:
    /// Calls `visit.operator()<Page, PageViewMediator>(states)` for each row of the table.
    template <class Visit>
    static void eachPage(const Visit& visit);

    std::map<ApplicationStates, std::shared_ptr<PageView> (*)()> factories_;
};

} // namespace korvessa
