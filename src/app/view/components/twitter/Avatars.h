#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace korvessa {

class Bitmap;

/// A disc cut from the top square of a picture. It sizes itself for the screen's density.
class RoundAvatar : public Sprite {
public:
    /// Loads the picture, in place of one that is still on its way. A failed load changes nothing.
    void setAvatar(const QString& address);

protected:
    /// The picture is a square of `side` at the origin; the disc lies in its middle. Both are in dp.
    RoundAvatar(double side, double radius, bool isSmoothed);

    /// Lies beneath the picture, and shows with it.
    Sprite& content() const { return *content_; }

private:
    void show(const QImage& picture);

    int side_;
    bool isSmoothed_;
    std::shared_ptr<Sprite> content_ = add<Sprite>();
    std::shared_ptr<Bitmap> photo_;
    Subscription loading_;
};

/// The avatar of the tweet cards, 70 dp across, its picture drawn unsmoothed. Nothing of it shows until a
/// picture has loaded.
class TwitterAvatar : public RoundAvatar {
public:
    TwitterAvatar();
};

/// The avatar of an athlete's latest tweet, in a frame 88 dp across that shows from the start; its picture is
/// drawn smoothed.
class AthleteTwitterAvatar : public RoundAvatar {
public:
    AthleteTwitterAvatar();
};

/// Raised on a square avatar each time it shows a picture. It does not bubble.
struct SquareAvatarEvent : EventOf<SquareAvatarEvent> {
    static constexpr Type COMPLETE{"COMPLETE"};

    using EventOf::EventOf;
};

/// A picture that covers a rectangle from its top left corner. It is empty until the picture has loaded, and
/// stays so when that fails. It runs one load at a time.
class SquareAvatar : public Sprite {
public:
    static constexpr SquareAvatarEvent::Type COMPLETE = SquareAvatarEvent::COMPLETE;

    /// Starts loading `url`, for a picture of `width` by `height` pixels.
    explicit SquareAvatar(const QString& url, unsigned width = kSide, unsigned height = kSide);

    QString url() const { return url_; }
    /// Keeps the address, and loads it unless a load is running.
    void setUrl(const QString& url);

    /// Makes the picture `width` pixels wide, its height in proportion, cut to whole pixels. Before a picture
    /// shows, the running load gives way to one for the new size; a picture already shown keeps its size.
    void resizeTo(unsigned width);

private:
    static constexpr unsigned kSide = 24;

    void load();

    QString url_;
    unsigned width_;
    unsigned height_;
    bool isShown_ = false;
    Subscription loading_;
};

} // namespace korvessa
