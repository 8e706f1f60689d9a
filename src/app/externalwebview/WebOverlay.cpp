#include "app/externalwebview/WebOverlay.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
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

void WebOverlay::open(const QString& buttonLabel, double buttonScale)
{
    if (!backButton_) {
        backButton_ = std::make_shared<BackButton>();
    }
    backButton_->setScale(buttonScale);
    backButton_->setLabel(buttonLabel);
    backButton_->moveTo(kButtonX, (kHeaderHeight - backButton_->height()) / 2);
    addChild(backButton_);
    own(onTap(*backButton_, [this] { close(); }));

    layOut();
    listen(screen_, StageEvent::RESIZE, [this] {
        layOut();
        showNativeView();
    });
    own(watchCover(*this, [this](bool isCovered) { nativeView_.setCovered(isCovered); }));
}

void WebOverlay::showNativeView()
{
    if (!failure_) {
        nativeView_.setViewPort(
            {0, kHeaderHeight, screen_.stageWidth(), screen_.stageHeight() - kHeaderHeight});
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
    clearGraphics();
    fillRect(QRect({}, screen_.stageSize()), Qt::white);
    fillRect(QRect(0, kHeaderHeight - 1, screen_.stageWidth(), 1), Palette::kRule);
    if (failure_) {
        failure_->moveTo((screen_.stageWidth() - failure_->width()) / 2, kHeaderHeight + dp(kFailureGap));
    }
}

} // namespace korvessa
