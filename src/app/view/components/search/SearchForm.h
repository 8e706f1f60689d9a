#pragma once

#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"
#include "platform/display/Sprite.h"

/// What the controls of the search forms have in common.
namespace korvessa::SearchForm {

constexpr double TABLET_WIDTH = 386;
constexpr double PHONE_WIDTH = 300;

/// The width of a form's column, in pixels.
inline double columnWidth()
{
    return dp(ScreenUtils::isTablet() ? TABLET_WIDTH : PHONE_WIDTH);
}

/// Draws the white box of a control, one column wide and `height` dp high.
inline void drawBox(Sprite& control, double height)
{
    constexpr double kCornerRadius = 5;
    control.fillRoundedRect({0, 0, columnWidth(), dp(height)}, dp(kCornerRadius), Qt::white);
}

/// Adds `symbol` at the right end of a control, three times as far from that end as from the top.
inline std::shared_ptr<Artwork> addEndMark(Sprite& control, const QString& symbol)
{
    const QRectF box = control.bounds();
    auto mark = control.add<Artwork>(symbol, ScreenUtils::dpiScale());
    const double gap = (box.height() - mark->height()) / 2;
    mark->moveTo(box.width() - mark->width() - 3 * gap, gap);
    return mark;
}

} // namespace korvessa::SearchForm
