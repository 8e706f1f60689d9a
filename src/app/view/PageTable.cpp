#include "app/view/PageTable.h"

#include "app/view/PageMediator.h"
#include "app/view/PageView.h"

namespace korvessa {

template <class Page, class PageViewMediator>
void PageTable::add(std::initializer_list<ApplicationStates> states)
{
    mediators_.map<Page, PageViewMediator>();
    for (const ApplicationStates state : states) {
        factories_[state] = []() -> std::shared_ptr<PageView> { return std::make_shared<Page>(); };
    }
}

PageTable::PageTable(MediatorMap& mediators) : mediators_(mediators)
{
    using enum ApplicationStates;
}

} // namespace korvessa
