#pragma once

#include "app/view/DetailsPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

/// Relays what the page, its body and its panel ask for, and tells the page of shares that end.
class DetailsPageViewMediator : public PageMediator<DetailsPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override;
};

} // namespace korvessa
