#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// A round icon of the bar, scaled for the screen's density. It dims while it is pressed and acts when the
/// press is released on it.
class SubNavButton : public Sprite {
protected:
    SubNavButton(const QString& symbol, Action action);

    void showSymbol(const QString& symbol);
};

/// Asks for the article search page. The request does not bubble.
class SearchBtn : public SubNavButton {
public:
    SearchBtn();
};

/// Raises a bubbling `TwitterButtonEvent::SHARE`.
class TwitterShareBtn : public SubNavButton {
public:
    TwitterShareBtn();
};

/// Raises a bubbling `UserFacebookEvent::SHARE`.
class FacebookShareBtn : public SubNavButton {
public:
    FacebookShareBtn();
};

/// Switches between its two looks and raises a bubbling `FavoriteEvent::SAVE_TAGS`.
class FavoriteBtn : public SubNavButton {
public:
    FavoriteBtn();

    void setFavorite(bool isFavorite = true);

private:
    bool isFavorite_ = false;
};

} // namespace korvessa
