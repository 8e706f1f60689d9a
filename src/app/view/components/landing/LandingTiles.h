#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/PageData.h"
#include "platform/display/Sprite.h"

#include <any>
#include <functional>

namespace korvessa {

/// The shadow that lifts tiles and cards off the day's picture.
DropShadow landingTileShadow(double alpha = 0.95);

/// A tile of the landing page. It is sized for the screen's density and kept as a bitmap; the sport, circle
/// and video tiles are drawn once, with their shadow, into one picture that keeps room for the shadow on
/// every side and lies that much above and left of the tile's origin, so that they are that much wider and
/// taller than their art. A tile dims while it is pressed, and gives the press up only when the finger moves
/// up or down: a press slid off sideways and back still acts, and one released elsewhere leaves the tile
/// dimmed until such a move or its next release.
///
/// Leaving the stage disarms the tile, and it takes no press until `addListeners` arms it again.
class LandingTile : public Sprite {
public:
    /// Arms the press handling; a tile armed already stays armed once.
    void addListeners();

    /// The texts drawn into the tile's picture, a line each.
    QString plainText() const override { return drawnText_; }

protected:
    /// The tile is armed from the start.
    LandingTile();

    /// What a press released on the tile does.
    virtual void onRelease() = 0;

    /// Raises a bubbling request for a page.
    void requestPage(ApplicationStates state, PageDataPtr data);

    enum class Touches { OnDisc, OnArt };
    /// Lets only the art, or the disc inside it, take touches. Call it when the art is complete.
    void takeTouches(Touches area);
    /// The same, and from now on the tile is as large as its art with room for its shadow on every side,
    /// where its picture will lie, so that it takes its place at the size it will show.
    void frameArt(Touches area);
    /// Draws the art with `shadow` into one picture of the frame, named `name`, which takes its place for
    /// good.
    void drawArt(const QString& name, const DropShadow& shadow);

    /// Loads a picture that covers `mask` from its top middle, and shows it there beneath the other children:
    /// `placeholder` until it has come, and still when it fails. `then` follows the answer either way.
    void loadPicture(const QString& address, const DisplayObjectPtr& mask, const QImage& placeholder,
                     std::function<void()> then);

private:
    Subscription armed_;
    QString drawnText_;
};

/// The icon of the day's sport, which opens that sport's page. It is blank until it has its `guid`.
class LandingPageSportFeatureComponent : public LandingTile {
public:
    LandingPageSportFeatureComponent();

    /// The state that a release asks for.
    ApplicationStates type() const { return type_; }
    void setType(ApplicationStates type) { type_ = type; }

    /// The sport's id. Setting it draws the tile with that sport's icon.
    const QString& guid() const { return guid_; }
    void setGuid(const QString& guid);

private:
    void onRelease() override;

    ApplicationStates type_ = ApplicationStates::SPORTS_DETAILS;
    QString guid_;
};

/// A round picture with a caption of up to two lines, which opens the page `type` with `data`, or when that
/// is unset with `guid`, as its item. The disc is white until the picture has loaded.
class LandingPageCircleFeatureComponent : public LandingTile {
public:
    LandingPageCircleFeatureComponent(const QString& imageUrl, const QString& caption);

    ApplicationStates type() const { return type_; }
    void setType(ApplicationStates type) { type_ = type; }

    /// The article's id.
    const QString& guid() const { return guid_; }
    void setGuid(const QString& guid) { guid_ = guid; }

    /// What the gallery circle opens with: the day's photos.
    const std::any& data() const { return data_; }
    void setData(std::any data) { data_ = std::move(data); }

private:
    void onRelease() override;

    ApplicationStates type_ = ApplicationStates::ARTICLE_DETAILS;
    QString guid_;
    std::any data_;
};

/// The still and the title of a video, which it asks to have played. The title shows as it is, on the lines
/// that its place holds; a subtitle shows in capitals.
class LandingPageVideoFeatureComponent : public LandingTile {
public:
    LandingPageVideoFeatureComponent(const QString& imageUrl, const QString& title, const QString& subtitle);

    /// The address that a release asks to have played.
    const QString& videoURL() const { return videoURL_; }
    void setVideoURL(const QString& address) { videoURL_ = address; }

private:
    void onRelease() override;

    QString title_;
    QString videoURL_;
};

/// Opens the donation page.
class LandingPageDonateBtnComponent : public LandingTile {
public:
    LandingPageDonateBtnComponent();

private:
    void onRelease() override;
};

} // namespace korvessa
