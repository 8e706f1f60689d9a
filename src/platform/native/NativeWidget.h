#pragma once

#include "platform/display/Drawing.h"
#include "platform/native/StageWindow.h"

#include <QPointer>
#include <QWidget>

namespace korvessa {

/// Owns a widget that stands above the stage, hidden until it is placed. Should the window go first, it
/// takes the widget along, and placing and capturing do nothing from then on.
template <class Widget>
class NativeWidget {
public:
    NativeWidget() : widget_(new Widget(StageWindow::current() ? &StageWindow::current()->widget() : nullptr))
    {
        widget_->hide();
    }
    ~NativeWidget() { delete widget_.data(); }
    NativeWidget(const NativeWidget&) = delete;
    NativeWidget& operator=(const NativeWidget&) = delete;

    Widget* get() const { return widget_; }
    Widget* operator->() const { return widget_; }

    /// An empty rectangle hides the widget.
    void place(const QRect& area)
    {
        if (!widget_) {
            return;
        }
        if (!area.isEmpty()) {
            widget_->setGeometry(area);
            widget_->raise();
        }
        widget_->setVisible(!area.isEmpty());
    }

    /// What the widget shows, on `ground`; a null image while it is hidden.
    QImage capture(const QColor& ground) const
    {
        if (!widget_ || widget_->isHidden()) {
            return {};
        }
        QImage image = makeBitmap(widget_->size(), ground);
        widget_->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }

private:
    QPointer<Widget> widget_;
};

} // namespace korvessa
