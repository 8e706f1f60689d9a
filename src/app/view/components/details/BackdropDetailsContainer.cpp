/*
 * Lays a details body out in one pass, run for each new size and again when a chatter list inside
 * it grows. The pass renews the picture if it must, has the subclass place its blocks through
 * `layOut`, and then paints the page's colour from the picture's end down to the body's.
 */
#include "app/view/components/details/BackdropDetailsContainer.h"

#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/chatter/SocialChatterListComponent.h"

namespace korvessa {

BackdropDetailsContainer::BackdropDetailsContainer(double bottomPad) : bottomPad_(bottomPad)
{
    listen(*this, ChatterEvent::EXPANDED, [this](const ChatterEvent& expanded) {
        grown_ = expanded.target();
        layOutAgain();
        grown_ = nullptr;
    });
}

void BackdropDetailsContainer::resizeTo(int width, double height)
{
    const int screenWidth = ScreenUtils::applicationWidth();
    // `dropBackdrop` leaves an image of width 0, which differs from the screen's width and so
    // brings a new drawing here. `drawBackdrop` has to return a picture as wide as the screen, or
    // each layout would draw it again.
    if (width != width_ || backdrop_->image().width() != screenWidth) {
        backdrop_->setImage(drawBackdrop(width));
    }
    width_ = width;
    viewHeight_ = height;

    // Content that ends at 700 with a pad of 20 gives 900 in a view of 900, and 720 in a view of
    // 600.
    const double bottom = std::max(layOut(width) + bottomPad_, height);
    clearGraphics();
    // The colour begins under the picture's last row: a body that lies between two pixels would show a seam.
    if (const double top = backdrop_->height() - 1; bottom > top) {
        fillRect(QRectF(0, top, screenWidth, bottom - top), Palette::kPage);
    }
}

std::shared_ptr<TextField> BackdropDetailsContainer::addText(const QString& html,
                                                             const TextFieldOptions& options)
{
    auto field = VLTTextField::addTo(*this, html, options);
    field->setCacheAsBitmap(true);
    return field;
}

} // namespace korvessa
