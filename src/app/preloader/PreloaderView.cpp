/*
 * Builds the loading box from code and artwork, and runs it through a cycle of pop in, spin, pop
 * out and removal. The constructor leaves it shrunk and faded, so nothing shows until
 * setPosition() starts the pop. The handles for the spin and for the pops are separate, which lets
 * destroy() stop the turning at once while the box itself goes later.
 */
#include "app/preloader/PreloaderView.h"

#include "app/preloader/Pop.h"
#include "app/util/Layout.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace korvessa {
namespace {

// The box is drawn at twice its size.
constexpr double kBoxScale = 0.5;
constexpr QRectF kBox(0, 0, 240, 240);
constexpr double kCornerRadius = 24;
constexpr double kSpinnerY = 100;
constexpr double kLabelY = 180;

constexpr double kDegreesPerFrame = 12;
constexpr Duration kShowDelay = 200ms;
constexpr Duration kHideDelay = 600ms;
// Last part of the way out: 600 ms of waiting, 200 ms of Pop::out and these 50 ms make 850 ms.
constexpr Duration kRemovalDelay = 50ms;

} // namespace

PreloaderView::PreloaderView()
{
    const auto box = add<Sprite>();
    box->fillRoundedRect(kBox, kCornerRadius, Palette::kNavy);
    box->setScale(dp(kBoxScale));

    const auto label = box->add<TextField>(
        "LOADING", TextFormat{.font = "HelveticaBold", .size = 22, .color = Qt::white, .letterSpacing = 2});
    label->moveTo((kBox.width() - label->width()) / 2, kLabelY);

    spinner_ = box->add<Sprite>();
    spinner_->moveTo(kBox.center().x(), kSpinnerY);
    const auto rings = spinner_->add<Artwork>("LoadingSpinner");
    // Puts the middle of the artwork on the spinner's origin, so that rotation turns it in place
    // instead of swinging it round.
    rings->moveTo(-rings->bounds().center());

    setTouchEnabled(false); // so that no native view gives way to it
    Pop::shrink(*this);
}

void PreloaderView::setPosition()
{
    onStageResize();
    // At 12 degrees a frame, a full turn takes 30 frames.
    spinning_ = Clock::eachFrame([this] { spinner_->setRotation(spinner_->rotation() + kDegreesPerFrame); });
    showing_ = Pop::in(*this, kShowDelay);
}

void PreloaderView::destroy()
{
    spinning_.cancel();
    // Further calls while the box is on its way out must not start the delay again.
    if (!hiding_.isActive()) {
        hiding_ = Pop::out(*this, kHideDelay,
                           [this] { hiding_ = Clock::after(kRemovalDelay, [this] { removeFromParent(); }); });
    }
}

void PreloaderView::onStageResize()
{
    if (stage()) {
        centre(*this, {{}, stage()->stageSize()});
    }
}

} // namespace korvessa
