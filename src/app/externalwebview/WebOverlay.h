#pragma once

#include "platform/display/Sprite.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {

class BackButton;

/// What the overlays for outside content share: a white screen that keeps touches from the pages beneath,
/// a header with the close button, and a native web view below it. They follow the stage's size, are used
/// once, and remove themselves when they close.
class WebOverlay : public Sprite {
public:
    static constexpr int kHeaderHeight = 104; ///< pixels, at every density

    /// The requester's button, which the overlay relabels, shows in its header and drops when it closes. An
    /// overlay that is given none makes its own.
    BackButton* backButton() const { return backButton_.get(); }
    void setBackButton(std::shared_ptr<BackButton> button) { backButton_ = std::move(button); }

protected:
    explicit WebOverlay(Stage& stage);

    /// Draws the overlay and its relabelled button; the native view stays hidden until `showNativeView` or
    /// a resize.
    void open(const QString& buttonLabel, double buttonScale);
    /// Lets go of the button without showing it.
    void dropBackButton() { backButton_.reset(); }
    void showNativeView();
    /// Says, where the native view would be, that there is nothing to show.
    void showFailure(const QString& message);
    virtual void close();

    NativeWebView& nativeView() { return nativeView_; }

private:
    void layOut();

    Stage& screen_;
    NativeWebView nativeView_;
    std::shared_ptr<BackButton> backButton_;
    DisplayObjectPtr failure_;
};

} // namespace korvessa
