#include "app/view/SearchPageView.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/NativeText.h"
#include "app/util/Palette.h"
#include "app/view/components/AlertButton.h"
#include "app/view/components/BackButton.h"
#include "app/view/components/search/SearchInputField.h"

#include <algorithm>

namespace korvessa {
namespace {

// In dp.
constexpr double kFontSize = 18;
constexpr double kInputTop = 2;
constexpr double kButtonGap = 10;

// In pixels.
constexpr double kInputInset = 20;
/// The frozen text sits a pixel higher than the live one.
constexpr double kFrozenLift = 1;

} // namespace

SearchPageView::SearchPageView(const QString& header)
    : backdrop_(wrapper().add<Artwork>("LandingDefaultBg")),
      backButton_(wrapper().add<BackButton>()),
      searchButton_(wrapper().add<AlertButton>("Search", AlertButton::Frame::Pressed)),
      header_(addHeader("athleteFilterSearchTitle", header)),
      box_(wrapper().add<SearchInputField>()),
      input_(wrapper().add<NativeText>())
{
    searchButton_->setScale(ScreenUtils::dpiScale());
    input_->setAutoCorrect(true);
    input_->setReturnKeyLabel(ReturnKeyLabel::Done);
    input_->setFontFamily("Arial");
    input_->setFontSize(wholeDp(kFontSize));
    input_->setWidth(box_->width() - 2 * kInputInset);
}

std::shared_ptr<TextField> SearchPageView::addHeader(const QString& stem, const QString& text)
{
    return VLTTextField::addTo(wrapper(), densityStyle(stem).text(text));
}

void SearchPageView::layOutForm(QPointF topLeft, double gapBelowHeader)
{
    const QSize screen = ScreenUtils::applicationSize();
    backdrop_->scaleToWidth(screen.width());
    header_->moveTo(topLeft);
    box_->moveTo(QPointF(topLeft.x(), header_->bottom() + gapBelowHeader).toPoint());
    input_->moveTo(box_->x() + (box_->width() - input_->width()) / 2, box_->y() + dp(kInputTop));
    searchButton_->moveTo(box_->right() - searchButton_->width(), box_->bottom() + dp(kButtonGap));
}

void SearchPageView::coverBelowBackdrop()
{
    // The page is white below the square backdrop. Where the form's light texts run on past the backdrop's
    // foot, as on a phone held upright, the backdrop's navy ground runs on to the bottom of the screen so
    // that they read wherever they fall.
    wrapper().clearGraphics();
    double lowest = 0;
    for (const auto& child : wrapper().children()) {
        if (child != backdrop_ && child->isVisible()) {
            lowest = std::max(lowest, child->bottom());
        }
    }
    const QSize screen = ScreenUtils::applicationSize();
    if (lowest > backdrop_->bottom() && backdrop_->bottom() < screen.height()) {
        wrapper().fillRect({0, backdrop_->bottom(), static_cast<double>(screen.width()),
                            screen.height() - backdrop_->bottom()},
                           Palette::kNavy);
    }
}

double SearchPageView::centredColumnX()
{
    return (ScreenUtils::applicationWidth() - SearchForm::columnWidth()) / 2;
}

void SearchPageView::didEnter()
{
    whileShown(input_->freezeWhileCovered(*this));
}

void SearchPageView::willLeave()
{
    // The picture that slides out shows the typed text in the box, or, should that fail, an empty box.
    try {
        input_->freeze();
        input_->setBlendMode(BlendMode::Multiply);
        input_->setY(input_->y() - kFrozenLift);
    } catch (const std::exception&) {
        input_->removeFromParent();
    }
}

QString SearchPageView::searchText() const
{
    return input_->text();
}

const DisplayObject& SearchPageView::header() const
{
    return *header_;
}

const DisplayObject& SearchPageView::searchBox() const
{
    return *box_;
}

} // namespace korvessa
