#pragma once

namespace korvessa {

class EventDispatcher;

/// Raises on `sender`, without bubbling, the page view of a tap on "donate" and then the request to show the
/// donation web page.
void requestDonationPage(EventDispatcher& sender);

} // namespace korvessa
