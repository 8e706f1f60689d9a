/*
 * Fills a page-coloured bitmap of the application's size, then lets ScaleBitmap draw the scaled
 * picture over it; a null picture leaves the plain ground.
 */
#include "app/image/BackgroundImage.h"

#include "app/image/ScaleBitmap.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Drawing.h"

namespace korvessa {

BackgroundImage::BackgroundImage(QImage source, bool portraitCheck)
    : source_(std::move(source)), portraitCheck_(portraitCheck)
{
}

QImage BackgroundImage::getBitmapData() const
{
    const QSize screen = ScreenUtils::applicationSize();
    QImage backdrop = makeBitmap(screen, Palette::kPage);
    if (!source_.isNull()) {
        const bool byHeight = portraitCheck_ && ScreenUtils::isPortrait();
        const QSize scaled =
            ScaleBitmap::scaledSize(source_.size(), byHeight ? source_.height() : source_.width(),
                                    std::max(screen.width(), screen.height()));
        // Half the surplus width hangs off the left: an 800x1280 portrait screen and a 2000x1000
        // picture scaled by height give 2560x1280 and a left of -880.
        const int left = -std::abs(screen.width() - scaled.width()) / 2;
        ScaleBitmap::drawScaled(backdrop, source_, {{left, 0}, scaled}, color_);
    }
    return backdrop;
}

} // namespace korvessa
