#pragma once

#include "app/view/components/interfaces/IFluidWidth.h"
#include "platform/display/Bitmap.h"

namespace korvessa {

/// The "TODAY" badge over a thumbnail in the archive drawer. It is empty until it is given a width.
class ArchiveScrollerTodayMarker : public Bitmap, public IFluidWidth {
public:
    void resizeTo(int width, double height = 0) override;
};

} // namespace korvessa
