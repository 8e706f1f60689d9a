/*
 * Draws a rounded button face in one of two colours, with its label centred on it.
 */
#include "app/view/components/AlertButton.h"

#include "app/util/Palette.h"
#include "platform/text/TextField.h"

namespace korvessa {
namespace {

constexpr QRectF kFace(0, 0, 110, 36);
constexpr double kCornerRadius = 5;

} // namespace

AlertButton::AlertButton(const QString& label, Frame frame)
    : frame_(frame),
      label_(add<TextField>(label, TextFormat{.font = "HelveticaBold", .size = 14, .color = Qt::white}))
{
    // Subtracts the centre of the label's own bounds, which takes in any offset between them and
    // its origin.
    label_->moveTo(kFace.center() - label_->bounds().center());
    setFrame(frame);
    setTouchChildren(false);
}

void AlertButton::setFrame(Frame frame)
{
    frame_ = frame;
    clearGraphics();
    fillRoundedRect(kFace, kCornerRadius, frame == Frame::Up ? Palette::kNavy : Palette::kRed);
}

} // namespace korvessa
