/*
 * Puts the related tiles on a backing and passes the panel's size on to them. The size is
 * remembered, so `setCanvas` may come before or after `setData`: tiles made later start at the
 * stored size, and tiles already there are laid out again.
 */
#include "app/view/components/details/DetailsPageSubContentContainer.h"

#include "app/util/ScreenUtils.h"
#include "platform/display/Colour.h"

namespace korvessa {
namespace {

constexpr QColor kBackingColor = rgb(0x4E4F53);

} // namespace

DetailsPageSubContentContainer::DetailsPageSubContentContainer(ApplicationStates state) : state_(state) {}

void DetailsPageSubContentContainer::setData(const QString& ngbName, const QString& ngbId,
                                             const QString& externalLink, const QList<Article>& articles,
                                             const QList<GalleryMedia>& photos,
                                             const QList<GalleryMedia>& videos)
{
    content_ = add<DetailsPageSubContent>(canvas_.width(), canvas_.height());
    content_->setData(ngbName, ngbId, externalLink, articles, photos, videos);
}

void DetailsPageSubContentContainer::setCanvas(double width, double height)
{
    canvas_ = {width, height};
    // In landscape the site's tile is the first of six in a column, so a panel 600 high has its
    // backing from 100 down, 500 high. On an upright screen the site lies among the other tiles
    // and the backing covers everything.
    const double top = ScreenUtils::isPortrait() ? 0 : height / DetailsPageSubContent::kPlaces;
    clearGraphics();
    fillRect({0, top, width, height - top}, kBackingColor);
    if (content_) {
        content_->updateUI(width, height);
    }
}

} // namespace korvessa
