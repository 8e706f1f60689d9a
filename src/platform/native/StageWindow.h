#pragma once

#include "platform/display/Stage.h"

class QWidget;

namespace korvessa {

/// The app's one window: it shows the stage, feeds it touch, mouse, wheel and keys, and is the parent of the
/// native views, which lie above the stage. Escape is the back key, wherever the focus is.
class StageWindow {
public:
    /// Fills the real screen.
    StageWindow();
    /// A window of the device's size that reports that device. Ctrl+R turns it.
    StageWindow(const Device& device, bool landscape);
    ~StageWindow();

    /// Null when there is no window.
    static StageWindow* current();

    Stage& stage();
    QWidget& widget();

    void show();
    /// The window's pixels, native views included.
    QImage screenshot();
    /// How many pixels have been painted since the window was made.
    qint64 paintedPixels() const;

private:
    class Surface;

    std::unique_ptr<Surface> surface_;
};

} // namespace korvessa
