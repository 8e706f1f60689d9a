#pragma once

#include "app/view/components/landing/ArchiveScrollerTodayMarker.h"
#include "platform/controls/RecyclingList.h"

namespace korvessa {

class TextField;
struct DayDateVO;

/// One day in the archive drawer: its framed thumbnail, number and date, and the "TODAY" badge on the last
/// day. All cells share one cache of thumbnails, kept scaled, in which a picture that failed to load is
/// remembered as the placeholder. The cell is laid out, and its badge shown, once its picture is in place.
class ArchiveCacheCellRenderer : public ListCell {
public:
    ArchiveCacheCellRenderer();

    void setData(const DayDateVO& day);
    /// Selected or pressed, the frame is navy; otherwise white.
    void setState(State state) override;

private:
    void showPicture(const QImage& picture);
    void place(QSizeF picture);
    void layOut();

    std::shared_ptr<Shape> imgBorder_ = add<Shape>();
    std::shared_ptr<Bitmap> img_ = add<Bitmap>();
    std::shared_ptr<TextField> dayNumber_;
    std::shared_ptr<TextField> date_;
    std::shared_ptr<ArchiveScrollerTodayMarker> todayMark_;
    bool isToday_ = false;
    bool isPlaced_ = false;
    Subscription loading_;
};

} // namespace korvessa
