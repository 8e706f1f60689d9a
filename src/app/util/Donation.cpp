#include "app/util/Donation.h"

#include "app/controller/events/WebViewEvent.h"
#include "content/net/facades/GATrackingEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/io/Settings.h"

namespace korvessa {

void requestDonationPage(EventDispatcher& sender)
{
    sender.dispatch(GATrackingEvent("DONATE|CLICKED"));
    sender.dispatch(WebViewEvent(Settings::current().web.donationOrigin +
                                 "/korvessa/site/SPageServer?pagename=General_Donations&s_subsrc=mobileapp"));
}

} // namespace korvessa
