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

class AppSearchPageViewMediator : public PageMediator<AppSearchPageView> {
public:
    using PageMediator::PageMediator;

private:
    /// At its removal the page is destroyed, which off the stage ends nothing more, and then hands over.
    void onRemove() override
    {
        view().destroy();
        PageMediator::onRemove();
    }
};

} // namespace korvessa
