/*
 * Draws the frame around a native web view and keeps both fitted to the stage. open() stores the
 * view port, from which layOut() and the resize handler work out their positions. showFailure()
 * puts a message in place of the native view, and failure_ then keeps showNativeView() from
 * placing that view again, even on a resize. close() cancels what was registered with own() and
 * lets go of the button.
 */
#include "app/externalwebview/WebOverlay.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/BackButton.h"
#include "platform/controls/CoverWatch.h"
#include "platform/controls/Tap.h"
#include "platform/display/Stage.h"

namespace korvessa {
namespace {

constexpr double kButtonX = 20;
constexpr double kFailureWidth = 280; // dp
constexpr double kFailureGap = 60;    // dp

} // namespace

WebOverlay::WebOverlay(Stage& stage) : screen_(stage), nativeView_(stage) {}

void WebOverlay::open(QRect viewPort, Backdrop backdrop, const QString& buttonLabel, double buttonScale)
{
    viewPort_ = viewPort;
    backdrop_ = backdrop;
    if (!backButton_) {
        backButton_ = std::make_shared<BackButton>();
    }
    backButton_->setScale(buttonScale);
    backButton_->setLabel(buttonLabel);
    // Centred in the header: with a height of 104, a button 64 high sits at y = 20.
    backButton_->moveTo(viewPort_.x() + kButtonX, (viewPort_.y() - backButton_->height()) / 2);
    addChild(backButton_);
    own(onTap(*backButton_, [this] { close(); }));

    layOut();
    listen(screen_, StageEvent::RESIZE, [this] {
        // The origin stays and only the size is renewed: with x = 0 and y = 104, a stage of 800 by
        // 1280 gives a view port of 800 by 1176.
        viewPort_ =
            QRect(viewPort_.x(), viewPort_.y(), screen_.stageWidth(), screen_.stageHeight() - viewPort_.y());
        layOut();
        showNativeView();
    });
    own(watchCover(*this, [this](bool isCovered) { nativeView_.setCovered(isCovered); }));
}

void WebOverlay::showNativeView()
{
    if (!failure_) {
        nativeView_.setViewPort(viewPort_);
    }
}

void WebOverlay::showFailure(const QString& message)
{
    nativeView_.dispose();
    failure_ = VLTTextField::addTo(*this, densityStyle("settingsPageMessaging").text(message),
                                   TextFieldOptions::wrapped(dp(kFailureWidth)));
    layOut();
}

void WebOverlay::close()
{
    cancelOwned();
    nativeView_.dispose();
    if (backButton_) {
        backButton_->removeFromParent();
        backButton_.reset();
    }
    removeFromParent();
}

void WebOverlay::layOut()
{
    const int headerHeight = viewPort_.y();
    clearGraphics();
    // The old drawing is cleared first, so a stage that has shrunk keeps no white from its former
    // size.
    fillRect(QRect(viewPort_.x(), 0, viewPort_.width(),
                   backdrop_ == Backdrop::WholeStage ? headerHeight + viewPort_.height() : headerHeight),
             Qt::white);
    if (failure_) {
        failure_->moveTo(viewPort_.x() + (viewPort_.width() - failure_->width()) / 2,
                         headerHeight + dp(kFailureGap));
    }
}

} // namespace korvessa
