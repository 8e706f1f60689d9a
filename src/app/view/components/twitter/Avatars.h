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

struct AvatarEvent : EventOf<AvatarEvent> {
    /// A `SquareAvatar` has put a picture on show. It does not bubble.
    static constexpr Type COMPLETE{"complete"};
    using EventOf::EventOf;
};

/// A picture that covers a small rectangle from its top left corner. It is empty until the picture has
/// loaded, and stays so when that fails. Its sizes are pixels.
class SquareAvatar : public Sprite {
public:
    static constexpr int kDefaultSide = 24;

    explicit SquareAvatar(const QString& url, int width = kDefaultSide, int height = kDefaultSide);

    const QString& url() const { return url_; }
    /// Loads the picture, unless a load is under way.
    void setUrl(const QString& url);

    /// Sets the size, in proportion, for a picture that is yet to come; one on show keeps its size.
    void resizeTo(int width);

private:
    void load();
    void show(const QImage& picture);

    QString url_;
    QSize size_;
    Subscription loading_;
};

} // namespace korvessa
