/*
 * Serves both the shop and the donate page, through the two aliases at the end, and passes on
 * their requests to open a web page.
 */
#pragma once

#include "app/controller/events/WebViewEvent.h"
#include "app/view/PageMediator.h"
#include "app/view/PromoPageView.h"

namespace korvessa {

class PromoPageViewMediator final : public PageMediator<PromoPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        relay(WebViewEvent::LOAD_WEB_VIEW);
    }
};

using TeamArvaniaShopPageViewMediator = PromoPageViewMediator;
using DonatePageViewMediator = PromoPageViewMediator;

} // namespace korvessa
