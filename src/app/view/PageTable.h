#pragma once

#include "app/model/ApplicationStates.h"

#include <map>
#include <memory>

namespace korvessa {

class MediatorMap;
class PageView;

/// Which page class serves which states. Making the table also maps each of those classes to its mediator.
class PageTable {
public:
    explicit PageTable(MediatorMap& mediators);

    bool contains(ApplicationStates state) const { return factories_.contains(state); }
    /// A new page for a state that the table contains.
    std::shared_ptr<PageView> create(ApplicationStates state) const { return factories_.at(state)(); }

private:
    template <class Page, class PageViewMediator>
    void add(std::initializer_list<ApplicationStates> states);

    MediatorMap& mediators_;
    std::map<ApplicationStates, std::shared_ptr<PageView> (*)()> factories_;
};

} // namespace korvessa
