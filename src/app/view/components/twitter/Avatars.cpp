/*
 * Loads pictures in the background and puts them on display once they arrive. The round avatars
 * paint the picture into a square bitmap behind a disc-shaped mask, while the square avatar swaps
 * in a scaled bitmap as its only child. Both kinds keep the running load in `loading_`, and a null
 * picture, which stands for a failed load, leaves the display as it was.
 */
#include "app/view/components/twitter/Avatars.h"

#include "app/image/BlitGraphic.h"
#include "app/image/ScaleBitmap.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/io/ImageLoader.h"

#include <QPainter>

namespace korvessa {
namespace {

constexpr double kRadius = 35;
constexpr double kRim = 1;
constexpr double kFramedSide = 88;

} // namespace

// `photo_` is created inside `content_`, so `content_` must stay declared before it in the class.
RoundAvatar::RoundAvatar(double side, double radius, bool isSmoothed)
    : side_(qRound(dp(side))), isSmoothed_(isSmoothed), photo_(content_->add<Bitmap>())
{
    const auto disc = std::make_shared<Shape>();
    disc->fillCircle({side_ / 2.0, side_ / 2.0}, dp(radius), Qt::black);
    photo_->setMask(disc);
    content_->setVisible(false);
    setCacheAsBitmap(true);
}

void RoundAvatar::setAvatar(const QString& address)
{
    loading_ = ImageLoader::load(address, [this](const QImage& picture) {
        if (!picture.isNull()) {
            show(picture);
        }
    });
}

void RoundAvatar::show(const QImage& picture)
{
    // The picture's top square, or the whole of a wide one above white, at the avatar's size. Only that
    // square is read, so a picture of extreme proportions costs no more than any other.
    QImage square = makeBitmap(QSize(side_, side_), Qt::white);
    // For a side of 70, a picture of 100 by 200 gives its top 100 rows at scale 0.7 and fills the
    // square. One of 200 by 100 is drawn 70 by 35, and the lower half stays white.
    const int shown = std::min(picture.width(), picture.height());
    const double scale = static_cast<double>(side_) / picture.width();
    QPainter painter(&square);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, isSmoothed_);
    painter.drawImage(QRectF(0, 0, side_, shown * scale), picture, QRectF(0, 0, picture.width(), shown));
    painter.end();
    photo_->setImage(square);
    content_->setVisible(true);
}

TwitterAvatar::TwitterAvatar() : RoundAvatar(2 * kRadius, kRadius - kRim, false)
{
    // The grey disc has a radius of 35 dp and the picture's disc one of 34, so 1 dp of backing
    // shows as a rim.
    content().fillCircle({dp(kRadius), dp(kRadius)}, dp(kRadius), Palette::kLightGrey, QPen(Qt::white, 1));
}

AthleteTwitterAvatar::AthleteTwitterAvatar() : RoundAvatar(kFramedSide, kRadius, true)
{
    Sprite frame;
    frame.add<Artwork>("AthleteTwitterAvatarBackground", ScreenUtils::dpiScale());
    // The frame goes into the avatar itself and not into `content()`, which is hidden until a
    // picture loads. Index 0 puts it beneath the picture.
    addChildAt(std::make_shared<BlitGraphic>(frame), 0);
}

SquareAvatar::SquareAvatar(const QString& url, unsigned width, unsigned height)
    : url_(url), width_(width), height_(height)
{
    load();
}

void SquareAvatar::setUrl(const QString& url)
{
    url_ = url;
    if (!loading_.isActive()) {
        load();
    }
}

void SquareAvatar::resizeTo(unsigned width)
{
    if (width_ > 0) {
        // This needs the old width, so it runs before `width_` changes: 40 by 30 resized to 50
        // gives 37.5, cut to 37. An old width of 0 has no proportion to keep, and the height
        // stays.
        height_ = static_cast<unsigned>(static_cast<double>(height_) * width / width_);
    }
    width_ = width;
    if (!isShown_) {
        load();
    }
}

void SquareAvatar::load()
{
    loading_ = ImageLoader::load(url_, [this](const QImage& picture) {
        if (!picture.isNull()) {
            removeChildren();
            add<Bitmap>(ScaleBitmap::scaleBitmapData(picture, static_cast<int>(width_),
                                                     static_cast<int>(height_), false));
            // Set before the event, so that a listener which calls `resizeTo` does not start
            // another load.
            isShown_ = true;
            dispatch(SquareAvatarEvent(COMPLETE));
        }
    });
}

} // namespace korvessa
