#pragma once

#include "app/view/components/landing/ArchiveScrollerTodayMarker.h"
#include "platform/controls/RecyclingList.h"

namespace korvessa {

class TextField;
struct DayDateVO;

/// One day in the archive drawer: its framed thumbnail, number and date. All cells share one cache of
/// thumbnails, in which a picture that failed to load is remembered as the placeholder.
class ArchiveCacheCellRenderer : public ListCell {
public:
    ArchiveCacheCellRenderer();

    void setData(const DayDateVO& day);
    void setState(State state) override;

private:
    void layOut();
    void showThumbnail(const QImage& thumbnail, bool isToday);

    std::shared_ptr<Shape> frame_ = add<Shape>();
    std::shared_ptr<Bitmap> thumbnail_ = add<Bitmap>();
    std::shared_ptr<TextField> dayNumber_;
    std::shared_ptr<TextField> date_;
    std::shared_ptr<ArchiveScrollerTodayMarker> todayMark_ = add<ArchiveScrollerTodayMarker>();
    Subscription loading_;
};

} // namespace korvessa
