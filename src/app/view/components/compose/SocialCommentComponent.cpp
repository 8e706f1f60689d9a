/*
 * Builds the answer box of the compose page once, in its constructor, and leaves it unchanged
 * afterwards. Children are added from back to front: the speech bubble, the title, the optional
 * picture and the white frame of the text field. Places are held in dp and multiplied by the
 * screen scale, and a tablet widens the bubble and the frame by the same extraWidth(), so their
 * side margins match a phone's.
 */
#include "app/view/components/compose/SocialCommentComponent.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Colour.h"

#include <QPainterPath>

namespace korvessa {
namespace {

// In dp.
constexpr QSizeF kPhoneSize(300, 192);
constexpr double kTabletExtraWidth = 200;
constexpr QPointF kTitlePlace(21, 37);
constexpr QPointF kPicturePlace(23, 69);
constexpr double kPictureWidth = 36;
constexpr QRectF kPhoneFrame(69, 69, 207, 66);
constexpr double kFrameCorner = 5;

/// A speech bubble that points up at the card. It is drawn, so that its corners keep their shape at any
/// width.
class CommentBoxBackground : public Shape {
public:
    explicit CommentBoxBackground(QSizeF size)
    {
        constexpr double kBodyTop = 26;
        constexpr double kPointer = 14;
        constexpr double kRadius = 10;
        constexpr QColor kFill = rgb(0xDCEAF5);

        fillRect({{}, size}, Qt::transparent);
        QPainterPath bubble;
        // The body starts 26 dp down, which leaves room above it for the pointer. The pointer's
        // base lies at 27, one dp inside the body, so no seam shows between the two fills; its tip
        // is at 27 - 14 = 13.
        bubble.addRoundedRect(0, kBodyTop, size.width(), size.height() - kBodyTop, kRadius, kRadius);
        const double middle = size.width() / 2;
        QPainterPath pointer({middle - kPointer, kBodyTop + 1});
        pointer.lineTo(middle, kBodyTop + 1 - kPointer);
        pointer.lineTo(middle + kPointer, kBodyTop + 1);
        drawPath(bubble, kFill);
        drawPath(pointer, kFill);
    }
};

class InputFieldBackground : public Shape {
public:
    InputFieldBackground(int x, int y, int width, int height, int corner)
    {
        // A one-pixel line centred on a pixel's middle fills that pixel instead of blurring over
        // two. `corner` acts as a diameter, so 5 gives a radius of 2.5.
        constexpr double kPixelCentre = 0.5;
        fillRoundedRect(QRectF(x + kPixelCentre, y + kPixelCentre, width, height), corner / 2.0, Qt::white,
                        QPen(Palette::kLightGrey, 1));
    }
};

} // namespace

SocialCommentComponent::SocialCommentComponent(SocialKind kind, const std::optional<QImage>& usersImage,
                                               bool isCheer)
{
    QString title = "Reply";
    if (kind == SocialKind::Facebook) {
        title = isCheer ? "Cheer" : "Comment";
    }
    const double scale = ScreenUtils::dpiScale();
    add<CommentBoxBackground>(kPhoneSize + QSizeF(extraWidth(), 0))->setScale(scale);

    const auto titleField = VLTTextField::addTo(*this, densityStyle("tweetText").text(title));
    titleField->moveTo(kTitlePlace * scale);

    if (usersImage) {
        const auto picture = add<Bitmap>(*usersImage);
        picture->scaleToWidth(dp(kPictureWidth));
        picture->moveTo(kPicturePlace * scale);
    }

    // Unlike the bubble, the frame is not scaled: its measures are turned into whole pixels first,
    // so its outline stays one pixel wide at every density.
    add<InputFieldBackground>(wholeDp(kPhoneFrame.x()), wholeDp(kPhoneFrame.y()),
                              wholeDp(kPhoneFrame.width() + extraWidth()), wholeDp(kPhoneFrame.height()),
                              wholeDp(kFrameCorner));
}

double SocialCommentComponent::extraWidth()
{
    return ScreenUtils::isTablet() ? kTabletExtraWidth : 0;
}

} // namespace korvessa
