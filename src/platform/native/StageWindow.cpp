/*
 * Shows the stage in a Qt widget and carries events between the two: mouse, wheel, key, paint and
 * resize events go in to the stage, while its requests for a repaint or for portrait come back
 * through the host interface. Native views are children of the same widget, so a press or a wheel
 * turn over one is not passed on to the stage. Keys come through a filter on the whole application
 * instead.
 */
#include "platform/native/StageWindow.h"

#include "platform/io/ProgressLog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace korvessa {
namespace {

StageWindow* currentWindow = nullptr;

/// How far one notch of the wheel scrolls.
constexpr double kInchesPerNotch = 0.6;

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta;
}

} // namespace

class StageWindow::Surface final : public QWidget, public StageHost {
public:
    Surface(const Device& device, QSize size, bool fullScreen) : isFullScreen(fullScreen)
    {
        // Qt then fills in no background, so `paintArea` has to cover the whole area it is given.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
        // The event handlers use the stage without a null check, so it is made before the sizing
        // and the filter can bring any event.
        stage = std::make_shared<Stage>(device, size, this);
        if (fullScreen) {
            resize(size);
        } else {
            setFixedSize(size);
        }
        qApp->installEventFilter(this);
    }

    void repaintLater(const QRect& area) override { update(area); }

    void turnToPortrait() override
    {
        if (width() > height()) {
            transpose();
        }
    }

    /// Turns a windowed device by a quarter, unless a listener of `ORIENTATION_CHANGING` objects.
    void turn()
    {
        if (stage->dispatch(StageEvent(StageEvent::ORIENTATION_CHANGING))) {
            transpose();
        }
    }

    const bool isFullScreen;
    std::shared_ptr<Stage> stage;
    qint64 paintedPixels = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        stage->paintArea(painter, event->rect());
        if (paintedPixels == 0) {
            qCDebug(progressLog) << "First frame";
        }
        // Counts the exposed rectangles, not the box around them: two of 10 by 10 in opposite
        // corners add 200.
        for (const QRect& area : event->region()) {
            paintedPixels += qint64{area.width()} * area.height();
        }
    }

    void resizeEvent(QResizeEvent*) override { stage->resize(size()); }

    // Qt turns the first finger into these mouse events.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && !childAt(event->pos())) {
            stage->pointer().press(event->position());
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override { stage->pointer().move(event->position()); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // There is no check for a child here: a drag that began on the stage may end above a
        // native view, and the pointer must still be released.
        if (event->button() == Qt::LeftButton) {
            stage->pointer().release(event->position());
        }
    }

    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint angle = event->angleDelta();
        // A sideways wheel counts only when there is no vertical turn. Qt gives 120 for a notch,
        // so 240 at 160 dpi scrolls 2 * 0.6 * 160 = 192 pixels.
        const double notches = static_cast<double>(angle.y() != 0 ? angle.y() : angle.x()) /
                               static_cast<int>(QWheelEvent::DefaultDeltasPerStep);
        if (!childAt(event->position().toPoint())) {
            stage->pointer().wheel(event->position(), notches * kInchesPerNotch * stage->device().dpi);
        }
    }

    /// Sees keys at the window, before a native view that has the focus does.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || receiver != windowHandle()) {
            return false;
        }
        const auto* press = static_cast<QKeyEvent*>(event);
        const bool isTurn = press->keyCombination() == (Qt::CTRL | Qt::Key_R);
        const bool isBack = press->key() == Qt::Key_Escape || press->key() == Qt::Key_Back;
        if (!isTurn && !isBack && (nativeViewHasFocus() || isModifier(press->key()))) {
            return false;
        }
        // A held key acts once; its repeats are swallowed, so holding Escape does not go back
        // again and again.
        if (press->isAutoRepeat()) {
            return true;
        }
        if (isTurn) {
            turn();
        } else {
            stage->pressKey(isBack ? Key::Back : Key::Other);
        }
        return true;
    }

private:
    bool nativeViewHasFocus() const
    {
        return focusWidget() && focusWidget() != this && focusWidget()->isVisible();
    }

    void transpose()
    {
        if (!isFullScreen) {
            const QSize turned = size().transposed();
            setFixedSize(turned);
            // Qt puts off the resize event of a hidden widget, so the stage is told directly and
            // has its new size on return.
            stage->resize(turned);
        }
    }
};

StageWindow::StageWindow()
    : surface_(std::make_unique<Surface>(Device::real(), QGuiApplication::primaryScreen()->size(), true))
{
    currentWindow = this;
}

StageWindow::StageWindow(const Device& device, bool landscape)
    : surface_(std::make_unique<Surface>(
          device, landscape ? device.resolution.transposed() : device.resolution, false))
{
    currentWindow = this;
}

StageWindow::~StageWindow()
{
    // The display objects go first: they may own native views, which are children of the surface.
    qApp->removeEventFilter(surface_.get());
    surface_->hide();
    surface_->stage.reset();
    // Cleared last, so that `current()` still answers while the stage is let go.
    currentWindow = nullptr;
}

StageWindow* StageWindow::current()
{
    return currentWindow;
}

Stage& StageWindow::stage()
{
    return *surface_->stage;
}

QWidget& StageWindow::widget()
{
    return *surface_;
}

void StageWindow::show()
{
    if (surface_->isFullScreen) {
        surface_->showFullScreen();
    } else {
        surface_->show();
    }
    surface_->setFocus();
}

QImage StageWindow::screenshot()
{
    // Grabbing paints through `paintEvent`, so a screenshot adds to `paintedPixels` too.
    return surface_->grab().toImage();
}

qint64 StageWindow::paintedPixels() const
{
    return surface_->paintedPixels;
}

} // namespace korvessa
