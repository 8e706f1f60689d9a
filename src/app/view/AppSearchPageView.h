#pragma once

#include "app/view/PageMediator.h"
#include "app/view/SearchPageView.h"

namespace korvessa {

/// The article search. Its results open on their first page. Both buttons act as soon as they are touched.
class AppSearchPageView : public SearchPageView {
public:
    AppSearchPageView();

private:
    void layOut() override;
    void search();
};

using AppSearchPageViewMediator = PageMediator<AppSearchPageView>;

} // namespace korvessa
