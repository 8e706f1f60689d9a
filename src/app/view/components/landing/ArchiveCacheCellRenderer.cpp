#include "app/view/components/landing/ArchiveCacheCellRenderer.h"

#include "app/fonts/VLTTextField.h"
#include "app/image/ScaleBitmap.h"
#include "app/model/values/DayDateVO.h"
#include "app/offlinemode/OfflineImages.h"
#include "app/util/Palette.h"
#include "platform/controls/ImageCache.h"
#include "platform/io/ImageLoader.h"

namespace korvessa {
namespace {

// In pixels, at every density.
constexpr QSize kThumbnailSize(118, 125);
constexpr double kMargin = 11;
constexpr double kDateRoom = 24;
constexpr double kDateGap = 20;
constexpr int kBorder = 2;
constexpr QSize kFrameSize = kThumbnailSize + 2 * QSize(kBorder, kBorder);
constexpr QPointF kNumberInset(7, 7);
constexpr double kBadgeLift = 26;
constexpr int kBadgeWidening = 4;
constexpr double kNumberShadowBlur = 5;

struct Thumbnails : Singleton<Thumbnails> {
    static constexpr int kCapacity = 150;
    ImageCache cache{kCapacity};
};

QImage toThumbnail(const QImage& picture)
{
    return ScaleBitmap::scaleBitmapData(picture.isNull() ? OfflineImages::api().headshot() : picture,
                                        kThumbnailSize.width(), kThumbnailSize.height(), {.centre = false});
}

} // namespace

ArchiveCacheCellRenderer::ArchiveCacheCellRenderer()
    : dayNumber_(VLTTextField::create()), date_(VLTTextField::create())
{
    dayNumber_->setShadow(DropShadow{.blur = kNumberShadowBlur});
    addChild(dayNumber_);
    addChild(date_);
}

void ArchiveCacheCellRenderer::setData(const DayDateVO& day)
{
    VLTTextField::setText(*dayNumber_, TextStyle{"archiveDayId"}.text(QString::number(day.id)));
    VLTTextField::setText(*date_, TextStyle{"archiveMenuDate"}.text(day.date.toUpper()));
    layOut();

    loading_.cancel();
    if (const auto cached = Thumbnails::api().cache.find(day.image)) {
        showThumbnail(*cached, day.today);
        return;
    }
    showThumbnail({}, false);
    loading_ = ImageLoader::load(day.image, [this, day](const QImage& picture) {
        const QImage thumbnail = toThumbnail(picture);
        Thumbnails::api().cache.insert(day.image, thumbnail);
        showThumbnail(thumbnail, day.today);
    });
}

void ArchiveCacheCellRenderer::setState(State state)
{
    const bool isMarked = state == State::Selected || state == State::Down;
    frame_->clearGraphics();
    frame_->fillRect({{}, kFrameSize}, isMarked ? Palette::kNavy : QColor(Qt::white));
}

void ArchiveCacheCellRenderer::layOut()
{
    // The whole column takes taps, the date included.
    clearGraphics();
    fillRect({{}, cellSize()}, Qt::transparent);

    const QPointF corner(kMargin,
                         std::floor((cellSize().height() - kThumbnailSize.height() - kDateRoom) / 2));
    thumbnail_->moveTo(corner);
    frame_->moveTo(corner - QPointF(kBorder, kBorder));
    dayNumber_->moveTo(corner + kNumberInset);
    date_->moveTo(kMargin, corner.y() + kThumbnailSize.height() + kDateGap);
    todayMark_->moveTo(frame_->x(), corner.y() - kBadgeLift);
}

void ArchiveCacheCellRenderer::showThumbnail(const QImage& thumbnail, bool isToday)
{
    thumbnail_->setImage(thumbnail);
    todayMark_->setVisible(isToday);
    if (isToday) {
        todayMark_->resizeTo(kFrameSize.width() + kBadgeWidening);
    }
}

} // namespace korvessa
