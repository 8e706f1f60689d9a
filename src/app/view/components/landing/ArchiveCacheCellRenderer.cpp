/*
 * Fills a reusable cell with one day and arranges it around the day's picture. `setData` clears
 * what the last day left, then takes the picture from the shared cache or starts a load. Either
 * way ends in `layOut`, which places the parts by the picture's size and then settles the badge.
 * The number and date are set at once, without waiting for the picture.
 */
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
constexpr double kLowestPicture = 100; ///< a picture no higher is placed as if it were a whole thumbnail
constexpr double kBorder = 2;
constexpr QPointF kNumberInset(7, 7);
constexpr double kBadgeLift = 26;
constexpr double kBadgeWidening = 4;
constexpr double kNumberShadowBlur = 5;

struct Thumbnails : Singleton<Thumbnails> {
    static constexpr int kCapacity = 150;
    ImageCache cacheObject{kCapacity};
};

QImage toThumbnail(const QImage& picture)
{
    return ScaleBitmap::scaleBitmapData(picture, kThumbnailSize.width(), kThumbnailSize.height(), false);
}

} // namespace

ArchiveCacheCellRenderer::ArchiveCacheCellRenderer()
    : dayNumber_(VLTTextField::create()),
      date_(VLTTextField::create()),
      todayMark_(std::make_shared<ArchiveScrollerTodayMarker>(kThumbnailSize.width()))
{
    imgBorder_->fillRect({{}, kThumbnailSize + QSizeF(2 * kBorder, 2 * kBorder)}, Qt::white);
    dayNumber_->setShadow(DropShadow{.angle = 120, .blur = kNumberShadowBlur});
    addChild(dayNumber_);
    addChild(date_);
    todayMark_->setVisible(false);
    addChild(todayMark_);
}

void ArchiveCacheCellRenderer::setData(const DayDateVO& day)
{
    isToday_ = day.today;
    imgBorder_->setTint(Qt::white);
    todayMark_->setVisible(false);
    img_->setImage({});
    // The cell may still be waiting for its previous day's picture, which must not arrive on top
    // of the new day.
    loading_.cancel();

    if (auto cached = Thumbnails::api().cacheObject.find(day.image)) {
        // The scaled copy goes back into the cache, so the next cell to ask finds it ready. Only
        // the width is tested: 118 is kept as it is, 119 is scaled.
        if (cached->width() > kThumbnailSize.width()) {
            cached = toThumbnail(*cached);
            Thumbnails::api().cacheObject.insert(day.image, *cached);
        }
        img_->setImage(*cached);
        layOut();
    } else {
        // Until its first picture has come, a new cell stands as it will with one.
        if (!isPlaced_) {
            // A cell that has been placed before keeps its last layout until the new picture
            // comes.
            place(kThumbnailSize);
        }
        // The address is copied into the callback because `day` is a reference that may be gone
        // when the load ends.
        loading_ = ImageLoader::load(day.image, [this, address = day.image](const QImage& picture) {
            // A picture that fails to load is the placeholder from now on, without a new load.
            const QImage thumbnail =
                toThumbnail(picture.isNull() ? OfflineImages::api().headshot() : picture);
            Thumbnails::api().cacheObject.insert(address, thumbnail);
            showPicture(thumbnail);
        });
    }

    VLTTextField::setText(*dayNumber_, TextStyle{"archiveDayId"}.text(QString::number(day.id)));
    VLTTextField::setText(*date_, TextStyle{"archiveMenuDate"}.text(day.date.toUpper()));
}

void ArchiveCacheCellRenderer::setState(State state)
{
    // The frame is filled white and coloured by its tint, so `place` can redraw it without knowing
    // the state. `setData` resets the tint, so a marked cell needs its state set again after new
    // data.
    const bool isMarked = state == State::Selected || state == State::Down;
    imgBorder_->setTint(isMarked ? Palette::kNavy : QColor(Qt::white));
}

void ArchiveCacheCellRenderer::showPicture(const QImage& picture)
{
    img_->setImage(picture);
    layOut();
}

void ArchiveCacheCellRenderer::place(QSizeF picture)
{
    // The whole column takes taps, the date included.
    clearGraphics();
    fillRect({{}, cellSize()}, Qt::transparent);

    // In a cell 173 high the room is 149, so a picture of 125 starts at y 12 and its date at 12 +
    // 125 + 20 = 157. One of 80 also starts at 12, as if it were 125 high, but its date follows
    // its real height, at 112.
    const double room = cellSize().height() - kDateRoom;
    const QPointF corner(
        kMargin,
        (room - (picture.height() > kLowestPicture ? picture.height() : kThumbnailSize.height())) / 2);
    img_->moveTo(corner);
    dayNumber_->moveTo(corner + kNumberInset);
    date_->moveTo(kMargin, corner.y() + picture.height() + kDateGap);
    imgBorder_->clearGraphics();
    // A picture of 118 by 125 gets a frame of 122 by 129, which shows 2 pixels on each side.
    imgBorder_->fillRect({{}, picture + QSizeF(2 * kBorder, 2 * kBorder)}, Qt::white);
    imgBorder_->moveTo(corner - QPointF(kBorder, kBorder));
    todayMark_->moveTo(corner - QPointF(kBorder, kBadgeLift));
    isPlaced_ = true;
}

void ArchiveCacheCellRenderer::layOut()
{
    place(img_->image().size());
    todayMark_->setVisible(isToday_);
    if (isToday_) {
        // Read after `place` has redrawn the frame: 122 wide around a whole thumbnail, it gives a
        // badge of 126.
        todayMark_->resizeTo(static_cast<int>(imgBorder_->width() + kBadgeWidening));
    }
}

} // namespace korvessa
