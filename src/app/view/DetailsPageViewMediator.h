#pragma once

#include "app/view/DetailsPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

/// Relays what the page, its body and its panel ask for, and tells the page of shares that end. When the page
/// leaves for good, it has it let go of its athlete; a page that leaves for a tweet, a post or a sign-in
/// comes back by `POP` as it was.
class DetailsPageViewMediator : public PageMediator<DetailsPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override;
    void onRemove() override;
};

} // namespace korvessa
