#pragma once

#include "app/model/values/QualifierVO.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class Bitmap;

/// A qualifier's round thumb with the whole name below it, as high as the name's lines make it. A tap raises
/// a bubbling request for the athlete's page.
class QualifierItem : public Sprite {
public:
    // In dp.
    static constexpr double kThumbSide = 114;

    explicit QualifierItem(std::shared_ptr<const QualifierVO> qualifier);

    /// Shows the qualifier's thumb, or the placeholder while it has none.
    void showThumb();

private:
    std::shared_ptr<const QualifierVO> qualifier_;
    std::shared_ptr<Bitmap> picture_;
};

} // namespace korvessa
