#pragma once

#include "platform/display/Sprite.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {

class BackButton;

/// What the overlays for outside content share: a header with the close button, a white backdrop, and a
/// native web view below the header. They follow the stage's size, are used once, and remove themselves
/// when they close.
class WebOverlay : public Sprite {
public:
    static constexpr int kHeaderHeight = 104; ///< pixels, at every density

    /// The requester's button, which the overlay relabels, shows in its header and drops when it closes. An
    /// overlay that is given none makes its own.
    BackButton* backButton() const { return backButton_.get(); }
    void setBackButton(std::shared_ptr<BackButton> button) { backButton_ = std::move(button); }

protected:
    /// How much of the stage the white backdrop covers.
    enum class Backdrop {
        WholeStage, ///< header and view port, so that the pages beneath take no touches
        HeaderOnly, ///< the native view covers the rest
    };

    explicit WebOverlay(Stage& stage);

    /// Draws the overlay and its relabelled button in a header `headerHeight` high at `x`, with the native
    /// view's place (x, header height, width, height) below it, and follows the stage's size from then on.
    /// The native view stays hidden until `showNativeView` or a resize.
    void open(QRect viewPort, Backdrop backdrop, const QString& buttonLabel, double buttonScale);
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
    QRect viewPort_;
    Backdrop backdrop_ = Backdrop::WholeStage;
    DisplayObjectPtr failure_;
};

} // namespace korvessa
