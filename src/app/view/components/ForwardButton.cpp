#include "app/view/components/ForwardButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

constexpr double kHeight = 34;
constexpr double kCornerRadius = 5;
/// From the face's right edge to the arrow's right end: small, so that the longest label stays clear of it.
constexpr double kArrowMargin = 4;
/// What the label's field holds beyond its line, above and below.
constexpr double kLabelLeading = 4;
/// The room that the arrow takes from the label's width.
constexpr double kArrowRoom = 10;

/// The rounded face with its arrow at the right end, drawn anew for every width it is given.
class Background final : public Sprite {
public:
    Background() : arrow_(add<Artwork>("BackChevron")) { arrow_->setScale(-1, 1); }

    void setWidth(double width) override
    {
        clearGraphics();
        fillRoundedRect({0, 0, width, kHeight}, kCornerRadius, Palette::kRed);
        arrow_->moveTo(width - kArrowMargin, (kHeight - arrow_->height()) / 2);
    }

private:
    std::shared_ptr<Artwork> arrow_;
};

} // namespace

ForwardButton::ForwardButton() : background_(add<Background>()), label_(VLTTextField::addTo(*this))
{
    setTouchChildren(false);
}

ForwardButton::ForwardButton(const QString& label, double width) : ForwardButton()
{
    setLabel(label, width);
}

void ForwardButton::setLabel(const QString& label, double width)
{
    VLTTextField::initTextField(*label_);
    VLTTextField::setText(*label_, TextStyle{"buttonLabel"}.text(label));
    background_->setWidth(width);
    label_->moveTo((background_->width() - (label_->width() + kArrowRoom)) * 0.5,
                   (background_->height() - (label_->height() - kLabelLeading)) * 0.5);
    setScale(ScreenUtils::dpiScale());
    setCacheAsBitmap(true);
}

} // namespace korvessa
