#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class Bitmap;

/// A disc cut from the top square of a picture. It sizes itself for the screen's density.
class RoundAvatar : public Sprite {
public:
    /// Loads the picture, in place of one that is still on its way. A failed load changes nothing.
    void setAvatar(const QString& address);

protected:
    /// The picture is a square of `side` at the origin; the disc lies in its middle. Both are in dp.
    RoundAvatar(double side, double radius);

    /// Lies beneath the picture, and shows with it.
    Sprite& content() const { return *content_; }

private:
    void show(const QImage& picture);

    int side_;
    std::shared_ptr<Sprite> content_ = add<Sprite>();
    std::shared_ptr<Bitmap> photo_;
    Subscription loading_;
};

/// The avatar of the tweet cards, 70 dp across. Nothing of it shows until a picture has loaded.
class TwitterAvatar : public RoundAvatar {
public:
    TwitterAvatar();
};

/// The avatar of an athlete's latest tweet, in a frame 88 dp across that shows from the start.
class AthleteTwitterAvatar : public RoundAvatar {
public:
    AthleteTwitterAvatar();
};

/// A picture that covers a small square from its top left corner. It is empty until the picture has loaded,
/// and stays so when that fails.
class SquareAvatar : public Sprite {
public:
    /// `side` is in pixels.
    SquareAvatar(const QString& url, int side);
};

} // namespace korvessa
