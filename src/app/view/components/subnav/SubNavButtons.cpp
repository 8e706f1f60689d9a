/*
 * Gives each button an icon and a tap action that raises an event for others to handle. The shared
 * base shows the icon and subscribes to the tap; the subclasses supply the symbol and the action.
 * The favourite button also keeps a state, which a tap flips before its event goes out.
 */
#include "app/view/components/subnav/SubNavButtons.h"

#include "app/controller/events/FavoriteEvent.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/TwitterButtonEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/util/ScreenUtils.h"
#include "platform/controls/Tap.h"
#include "platform/display/Artwork.h"

namespace korvessa {

SubNavButton::SubNavButton(const QString& symbol, Action action)
{
    showSymbol(symbol);
    own(onTap(*this, std::move(action)));
}

void SubNavButton::showSymbol(const QString& symbol)
{
    // Without this, each change of symbol would stack a new icon on the old one.
    removeChildren();
    add<Artwork>(symbol, ScreenUtils::dpiScale());
}

SearchBtn::SearchBtn()
    : SubNavButton("SubNavSearch", [this] {
          dispatch(
              NavigationEvent::requestPage({.state = ApplicationStates::APP_SEARCH, .hasPreloader = false}));
      })
{
}

TwitterShareBtn::TwitterShareBtn()
    : SubNavButton("SubNavTwitter",
                   [this] { dispatch(TwitterButtonEvent(TwitterButtonEvent::SHARE, Bubbles::Yes)); })
{
}

FacebookShareBtn::FacebookShareBtn()
    : SubNavButton("SubNavFacebook",
                   [this] { dispatch(UserFacebookEvent(UserFacebookEvent::SHARE, Bubbles::Yes)); })
{
}

// The action captures the button while its base is still being built, before isFavorite_ has its
// value. That works because it uses them on a tap, not during construction.
FavoriteBtn::FavoriteBtn()
    : SubNavButton("SubNavFavorite", [this] {
          setFavorite(!isFavorite_);
          dispatch(FavoriteEvent(FavoriteEvent::SAVE_TAGS, Bubbles::Yes));
      })
{
}

// Raises no event, so the look can be set from outside without asking for a save.
void FavoriteBtn::setFavorite(bool isFavorite)
{
    isFavorite_ = isFavorite;
    showSymbol(isFavorite ? "SubNavFavoriteSelected" : "SubNavFavorite");
}

} // namespace korvessa
