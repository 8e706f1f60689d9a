#include "app/view/components/details/DetailsPageSubContentContainer.h"

#include "app/util/ScreenUtils.h"
#include "platform/display/Colour.h"

namespace korvessa {
namespace {

constexpr QColor kBackingColor = rgb(0x4E4F53);

} // namespace

DetailsPageSubContentContainer::DetailsPageSubContentContainer(const RelatedContent& content)
    : content_(add<DetailsPageSubContent>(content))
{
}

void DetailsPageSubContentContainer::setCanvas(double width, double height)
{
    const double top = ScreenUtils::isPortrait() ? 0 : height / DetailsPageSubContent::kPlaces;
    clearGraphics();
    fillRect({0, top, width, height - top}, kBackingColor);
    content_->updateUI(width, height);
}

} // namespace korvessa
