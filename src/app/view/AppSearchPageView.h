#pragma once

#include "app/view/PageMediator.h"
#include "app/view/SearchPageView.h"
#include "app/view/components/search/SearchForm.h"

namespace korvessa {

/// The article search. Its results open on their first page. Both buttons act as soon as they are touched.
class AppSearchPageView : public SearchPageView {
public:
    /// The width of the form's column, in dp.
    static constexpr double TABLET_WIDTH = SearchForm::TABLET_WIDTH;
    static constexpr double PHONE_WIDTH = SearchForm::PHONE_WIDTH;

    AppSearchPageView();

private:
    void layOut() override;
    void search();
};

using AppSearchPageViewMediator = PageMediator<AppSearchPageView>;

} // namespace korvessa
