/*
 * Draws one list row in layers: a background that follows the press state, a rule, a label and an
 * icon. setData replaces the content and calls draw to place the label before it checks the
 * length. The background lies in the cell's own graphics and the rule in a child shape, so each
 * can be cleared and redrawn without the other.
 */
#include "app/view/components/search/itemrenders/SportsDropdownCellRenderer.h"

#include "app/fonts/VLTTextField.h"
#include "app/managers/GetNGBIconManager.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kIconX = 25;
constexpr double kLabelX = 80;
constexpr double kLineInset = 4;

constexpr double kCutInset = 25; // dp

// In pixels.
constexpr double kLabelRightMargin = 5;
constexpr double kCutPointY = 10;
constexpr QColor kMarked = rgb(0xEEEEEE);
constexpr QColor kLine = rgb(0xE2E2E2);

} // namespace

SportsDropdownCellRenderer::SportsDropdownCellRenderer() : line_(add<Shape>()), label_(VLTTextField::create())
{
    addChild(label_);
    setCacheAsBitmap(true);
}

void SportsDropdownCellRenderer::setData(const SportsDropdownItem& item)
{
    const bool isDivider = item.id == SportsDropdownItem::kDividerId;
    const QSizeF size = cellSize();
    // Set for both kinds of row, since a cell that showed the divider may show a sport next.
    setTouchEnabled(!isDivider);

    if (icon_) {
        // The cell adds an icon for each row it shows, so the one before has to go or both would
        // be seen.
        icon_->removeFromParent();
    }
    icon_ = GetNGBIconManager().getIcon(item.id);
    icon_->setScale(ScreenUtils::dpiScale());
    icon_->moveTo(isDivider ? (size.width() - icon_->width()) / 2 : dp(kIconX),
                  (size.height() - icon_->height()) / 2);
    if (!isDivider) {
        icon_->setTint(Palette::kRed);
    }
    addChild(icon_);

    const TextStyle style = densityStyle("sportsDropdownItemLabel");
    const QString text = isDivider ? QString() : item.label;
    VLTTextField::setText(*label_, style.text(text));
    // Must come before the length check, which depends on the label's x.
    draw();
    // A long name is cut well short of the edge, where the character under the cut point begins.
    if (label_->right() > size.width() - kLabelRightMargin) {
        // The point is in the label's own coordinates. In a cell 288 wide at one pixel per dp, a
        // label that passes 283 is cut at 288 - 80 - 25 = 183. If no character lies there, the
        // text stays whole.
        const QPointF cut(size.width() - label_->x() - dp(kCutInset), kCutPointY);
        if (const std::optional<int> index = label_->charIndexAtPoint(cut)) {
            VLTTextField::setText(*label_, style.text(text.left(*index) + "..."));
        }
    }
}

void SportsDropdownCellRenderer::draw()
{
    const QRectF row({}, cellSize());
    line_->clearGraphics();
    // Moves the top edge down to leave a strip 1 dp high: in a row of 50 dp it covers 49 to 50.
    line_->fillRect(row.adjusted(dp(kLineInset), row.height() - dp(1), -dp(kLineInset), 0), kLine);
    label_->moveTo(dp(kLabelX), (row.height() - label_->height()) / 2);
}

void SportsDropdownCellRenderer::setState(State state)
{
    clearGraphics();
    fillRect({{}, cellSize()}, state == State::Down || state == State::Selected ? kMarked : Qt::white);
}

} // namespace korvessa
