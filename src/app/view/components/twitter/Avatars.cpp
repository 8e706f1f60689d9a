#include "app/view/components/twitter/Avatars.h"

#include "app/image/BlitGraphic.h"
#include "app/image/ScaleBitmap.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Colour.h"
#include "platform/display/Drawing.h"
#include "platform/io/ImageLoader.h"

namespace korvessa {
namespace {

constexpr double kRadius = 35;
constexpr double kRim = 1;
constexpr double kFramedSide = 88;
constexpr QColor kRimColour = rgb(0xCCCCCC);

} // namespace

RoundAvatar::RoundAvatar(double side, double radius)
    : side_(qRound(dp(side))), photo_(content_->add<Bitmap>())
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
    QImage square = makeBitmap(QSize(side_, side_), Qt::white);
    const QSize scaled = ScaleBitmap::scaledSize(picture.size(), picture.width(), side_);
    ScaleBitmap::drawScaled(square, picture, {QPoint(), scaled}, Qt::white);
    photo_->setImage(square);
    content_->setVisible(true);
}

TwitterAvatar::TwitterAvatar() : RoundAvatar(2 * kRadius, kRadius - kRim)
{
    content().fillCircle({dp(kRadius), dp(kRadius)}, dp(kRadius), kRimColour, QPen(Qt::white, 1));
}

AthleteTwitterAvatar::AthleteTwitterAvatar() : RoundAvatar(kFramedSide, kRadius)
{
    const Artwork frame("AthleteTwitterAvatarBackground", ScreenUtils::dpiScale());
    addChildAt(std::make_shared<BlitGraphic>(frame), 0);
}

SquareAvatar::SquareAvatar(const QString& url, int width, int height) : size_(width, height)
{
    setUrl(url);
}

void SquareAvatar::setUrl(const QString& url)
{
    url_ = url;
    if (!loading_.isActive()) {
        load();
    }
}

void SquareAvatar::resizeTo(int width)
{
    size_ = ScaleBitmap::scaledSize(size_, std::max(size_.width(), 1), width);
    if (numChildren() == 0) {
        load();
    }
}

void SquareAvatar::load()
{
    loading_ = ImageLoader::load(url_, [this](const QImage& picture) {
        if (!picture.isNull()) {
            show(picture);
        }
    });
}

void SquareAvatar::show(const QImage& picture)
{
    removeChildren();
    add<Bitmap>(ScaleBitmap::scaleBitmapData(picture, size_.width(), size_.height(), {.centre = false}));
    dispatch(AvatarEvent(AvatarEvent::COMPLETE));
}

} // namespace korvessa
