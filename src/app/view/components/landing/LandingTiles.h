#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/PageData.h"
#include "platform/display/Sprite.h"

namespace korvessa {

/// The shadow that lifts tiles and cards off the day's picture.
DropShadow landingTileShadow(double alpha = 0.95);

/// A tile of the landing page. It is sized for the screen's density and kept as a bitmap, dims while it is
/// pressed, and gives the press up only when the finger moves up or down: a press slid off sideways and back
/// still acts, and one released elsewhere leaves the tile dimmed until such a move or its next release.
class LandingTile : public Sprite {
protected:
    /// `action` runs when a press is released on the tile.
    explicit LandingTile(Action action);

    /// Raises a bubbling request for a page.
    void requestPage(ApplicationStates state, PageDataPtr data);

    /// Lets only the disc inside the tile's bounds take touches. Call it when the tile is complete.
    void takeTouchesOnDisc();

    /// Loads a picture that covers `mask` from its top middle, and shows it there beneath the other children.
    void loadPicture(const QString& address, const DisplayObjectPtr& mask);
};

/// The icon of the day's sport, which opens that sport's page.
class LandingPageSportFeatureComponent : public LandingTile {
public:
    explicit LandingPageSportFeatureComponent(const QString& ngbId);
};

/// A round picture with a caption of up to two lines, which opens the page `type` with `data` as its item.
/// The disc is white until the picture has loaded.
class LandingPageCircleFeatureComponent : public LandingTile {
public:
    LandingPageCircleFeatureComponent(const QString& imageUrl, const QString& caption, ApplicationStates type,
                                      const std::any& data);
};

/// The still and the title of a video, which it asks to have played.
class LandingPageVideoFeatureComponent : public LandingTile {
public:
    LandingPageVideoFeatureComponent(const QString& imageUrl, const QString& title, const QString& videoUrl);
};

/// Opens the donation page.
class LandingPageDonateBtnComponent : public LandingTile {
public:
    LandingPageDonateBtnComponent();
};

} // namespace korvessa
