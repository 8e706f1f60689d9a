#include "app/view/components/search/itemrenders/SportsDropdownCellRenderer.h"

#include "app/fonts/VLTTextField.h"
#include "app/managers/GetNGBIconManager.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/util/ShortenTextUtil.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kIconX = 25;
constexpr double kLabelX = 80;
constexpr double kLineInset = 4;

constexpr double kLabelRightMargin = 5; // pixels
constexpr QColor kMarked = rgb(0xEEEEEE);
constexpr QColor kLine = rgb(0xE2E2E2);

} // namespace

SportsDropdownCellRenderer::SportsDropdownCellRenderer() : label_(VLTTextField::create())
{
    addChild(label_);
    setCacheAsBitmap(true);
}

void SportsDropdownCellRenderer::setData(const SportsDropdownItem& item)
{
    const bool isDivider = item.id == SportsDropdownItem::kDividerId;
    const QSizeF size = cellSize();
    setTouchEnabled(!isDivider);

    if (icon_) {
        icon_->removeFromParent();
    }
    icon_ = GetNGBIconManager::getIcon(item.id);
    icon_->setScale(ScreenUtils::dpiScale());
    icon_->moveTo(isDivider ? (size.width() - icon_->width()) / 2 : dp(kIconX),
                  (size.height() - icon_->height()) / 2);
    if (!isDivider) {
        icon_->setTint(Palette::kRed);
    }
    addChild(icon_);

    ShortenTextUtil::fitWidth(*label_, densityStyle("sportsDropdownItemLabel"),
                              isDivider ? QString() : item.label,
                              size.width() - dp(kLabelX) - kLabelRightMargin);
    label_->moveTo(dp(kLabelX), (size.height() - label_->height()) / 2);
}

void SportsDropdownCellRenderer::setState(State state)
{
    const QRectF row({}, cellSize());
    clearGraphics();
    fillRect(row, state == State::Down || state == State::Selected ? kMarked : Qt::white);
    fillRect(row.adjusted(dp(kLineInset), row.height() - dp(1), -dp(kLineInset), 0), kLine);
}

} // namespace korvessa
