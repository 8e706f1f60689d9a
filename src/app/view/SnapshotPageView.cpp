/*
 * Swaps a page's live wrapper for one bitmap drawn from it, and back, around the page's slides.
 */
#include "app/view/SnapshotPageView.h"

#include "app/util/ScreenUtils.h"
#include "platform/display/Drawing.h"

namespace korvessa {

SnapshotPageView::SnapshotPageView(const QColor& ground) : ground_(ground) {}

void SnapshotPageView::showStill()
{
    snapshot_->setImage(drawToBitmap(*wrapper_, ScreenUtils::applicationSize(), ground_));
    // The bitmap already has the ground painted in, so the page needs none of its own.
    setOpaqueBackground(std::nullopt);
    wrapper_->removeFromParent();
}

void SnapshotPageView::showLive()
{
    snapshot_->setImage({});
    setOpaqueBackground(ground_);
    addChild(wrapper_);
}

void SnapshotPageView::onTransitionOutComplete()
{
    snapshot_->setImage({});
}

} // namespace korvessa
