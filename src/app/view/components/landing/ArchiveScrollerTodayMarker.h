#pragma once

#include "app/view/components/interfaces/IFluidWidth.h"
#include "platform/display/Bitmap.h"

namespace korvessa {

/// The "TODAY" badge over a thumbnail in the archive drawer: one picture, 35 pixels high, of its art and
/// label drawn at its width.
class ArchiveScrollerTodayMarker : public Bitmap, public IFluidWidth {
public:
    explicit ArchiveScrollerTodayMarker(int width);

    /// Draws the badge again at `width`; a width of 0 or less leaves it as it is.
    void resizeTo(int width, double height = 0) override;
};

} // namespace korvessa
