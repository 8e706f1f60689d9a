/*
 * Draws small pictures through the image helpers and reads pixels back to see how they were
 * scaled, cropped and placed. The coloured bands tell which part of a source survived. useScreen
 * changes the scale held by ScreenUtils, so a test calls it before it builds an object whose size
 * follows the screen.
 */
#include "app/image/BackgroundImage.h"
#include "app/image/BlitGraphic.h"
#include "app/image/DottedLine.h"
#include "app/image/ScaleBitmap.h"
#include "app/offlinemode/OfflineImages.h"
#include "platform/display/Stage.h"
#include "support/Testing.h"

#include <QPainter>

namespace korvessa {
namespace {

void useScreen(QSize size, double dpi = 160)
{
    ScreenUtils::setScaleMatrix(*std::make_shared<Stage>(Device{size, dpi}, size));
}

/// Upright bands: a red quarter, a green half and a blue quarter.
QImage bands(int width, int height)
{
    QImage image = makeBitmap(QSize(width, height), Qt::green);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 4, height, Qt::red);
    painter.fillRect(width - width / 4, 0, width / 4, height, Qt::blue);
    return image;
}

/// The colours just inside the left and the right edge.
std::pair<QColor, QColor> sides(const QImage& image)
{
    // At a width of 60 the samples lie at x 8 and 51, each 8 pixels in from the outermost pixel.
    // The picture must be at least 9 pixels high.
    return {image.pixelColor(8, 8), image.pixelColor(image.width() - 9, 8)};
}

std::pair<QColor, QColor> colours(const QColor& left, const QColor& right)
{
    return {left, right};
}

TEST(ScaleBitmap, CoversTheSizeFromTheCentreOrTheCorner)
{
    using ScaleBitmap::scaleBitmapData;
    EXPECT_EQ(scaleBitmapData(bands(100, 50), 60, 40).size(), QSize(60, 40));
    // Covering 60 by 60 enlarges the picture to 120 by 60. The centred cut runs from x 30 to 90,
    // exactly the green half; the cut from the corner in the next check starts with 30 pixels of
    // red.
    EXPECT_EQ(sides(scaleBitmapData(bands(100, 50), 60, 60)), colours(Qt::green, Qt::green));
    EXPECT_EQ(sides(scaleBitmapData(bands(100, 50), 60, 60, false)), colours(Qt::red, Qt::green));
    EXPECT_EQ(sides(scaleBitmapData(bands(40, 100), 60, 60)), colours(Qt::red, Qt::blue));
    // The last flag fits the whole picture in: 24 by 60, centred from x 18 to 42, which leaves
    // white at both samples.
    EXPECT_EQ(sides(scaleBitmapData(bands(40, 100), 60, 60, true, true)), colours(Qt::white, Qt::white));
    // Enlarging this strip whole before cutting it would take a picture of 4,800,000 by 300
    // pixels.
    EXPECT_EQ(sides(scaleBitmapData(bands(16'000, 1), 300, 300)), colours(Qt::green, Qt::green));
    EXPECT_EQ(sides(scaleBitmapData({}, 60, 60)), colours(Qt::white, Qt::white));
    EXPECT_TRUE(scaleBitmapData(bands(100, 50), -1, 0).isNull());
}

TEST(BackgroundImage, FitsThePictureToTheLongerSide)
{
    useScreen({200, 400});
    EXPECT_EQ(sides(BackgroundImage(bands(160, 80)).getBitmapData()), colours(Qt::green, Qt::green));
    EXPECT_EQ(BackgroundImage(bands(160, 80)).getBitmapData().pixelColor(100, 390), QColor(Qt::green));
    // With false the picture no longer fills the height, so the page colour shows near the foot.
    EXPECT_EQ(BackgroundImage(bands(160, 80), false).getBitmapData().pixelColor(100, 390), Palette::kPage);
    // At the full height of 400 this picture is only 100 wide, too narrow to reach the right
    // sample.
    EXPECT_EQ(sides(BackgroundImage(bands(40, 160)).getBitmapData()), colours(Qt::green, Palette::kPage));

    useScreen({400, 200});
    const QImage backdrop = BackgroundImage(bands(160, 80)).getBitmapData();
    EXPECT_EQ(backdrop.size(), QSize(400, 200));
    EXPECT_EQ(sides(backdrop), colours(Qt::red, Qt::blue));
}

TEST(BitmapKit, DotsAndTheHeadShotFollowTheDensityButGapsDoNot)
{
    useScreen({640, 960}, 320);
    const DottedLine line({.width = 12, .color = Qt::black, .spacing = 3});
    const QImage image = drawToBitmap(line, {14, 3});
    QString row;
    for (int x = 0; x < image.width(); ++x) {
        row += qAlpha(image.pixel(x, 1)) > 0 ? '#' : '.';
    }
    // At 320 dpi a dot is 2 pixels wide while the gap stays at 3, so dots start at 0, 5 and 10.
    // The last two columns lie beyond the line's width of 12.
    EXPECT_EQ(row, "##...##...##..");
    EXPECT_EQ(line.height(), 2);
    EXPECT_EQ(OfflineImages::api().headshot().size(), QSize(300, 300));
}

TEST(BlitGraphic, MovesTheFirstChildIntoItsMarginAndDrawsAtTheSourcesScale)
{
    struct Case {
        double scale;
        QRectF bounds;
        QRectF red; ///< In the blit's own coordinates.
    };
    // At scale 2 the child's margin of 5 becomes 10, and the blit's own offset of -5 puts the red
    // at 5. The bounds are the scaled child plus 10 each way: 2 * 10 + 10 = 30 and 2 * 20 + 10 =
    // 50.
    for (const Case& each :
         {Case{1, {-5, -5, 20, 30}, {0, 0, 10, 20}}, Case{2, {-5, -5, 30, 50}, {5, 5, 20, 40}}}) {
        Sprite source;
        source.add<Shape>(QSizeF(10, 20), Qt::red)->moveTo(3, 4);
        source.setScale(each.scale);
        const BlitGraphic blit(source);

        EXPECT_EQ(source.children().front()->position(), QPointF(5, 5));
        EXPECT_EQ(blit.bounds(), each.bounds);
        QImage expected = makeBitmap(each.bounds.size());
        // The temporary painter ends with this statement, so the picture is complete before it is
        // compared.
        QPainter(&expected).fillRect(each.red.translated(5, 5), Qt::red);
        EXPECT_EQ(drawToBitmap(blit, each.bounds.size(), Qt::transparent, QTransform::fromTranslate(5, 5)),
                  expected);
    }
}

} // namespace
} // namespace korvessa
