#include "app/view/components/twitter/Avatars.h"

#include "app/image/BlitGraphic.h"
#include "app/image/ScaleBitmap.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/io/ImageLoader.h"

namespace korvessa {
namespace {

constexpr double kRadius = 35;
constexpr double kRim = 1;
constexpr double kFramedSide = 88;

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
    content().fillCircle({dp(kRadius), dp(kRadius)}, dp(kRadius), Palette::kLightGrey, QPen(Qt::white, 1));
}

AthleteTwitterAvatar::AthleteTwitterAvatar() : RoundAvatar(kFramedSide, kRadius)
{
    Sprite frame;
    frame.add<Artwork>("AthleteTwitterAvatarBackground", ScreenUtils::dpiScale());
    addChildAt(std::make_shared<BlitGraphic>(frame), 0);
}

SquareAvatar::SquareAvatar(const QString& url, int side)
{
    own(ImageLoader::load(url, [this, side](const QImage& picture) {
        if (!picture.isNull()) {
            add<Bitmap>(ScaleBitmap::scaleBitmapData(picture, side, side, {.centre = false}));
        }
    }));
}

} // namespace korvessa
