#pragma once

#include "platform/display/Drawing.h"
#include "platform/display/PointerRouter.h"
#include "platform/display/Sprite.h"
#include "platform/native/Device.h"

namespace korvessa {

/// What a stage needs of the window that shows it.
class StageHost {
public:
    /// Has `area` painted again soon.
    virtual void repaintLater(const QRect& area) = 0;
    /// Turns the device upright, where that is possible.
    virtual void turnToPortrait() = 0;

protected:
    ~StageHost() = default;
};

/// The root of the display tree: white, one pixel to a screen pixel, with its origin at the top left.
/// There is one at a time. It repaints only what has changed.
class Stage : public Sprite {
public:
    Stage(Device device, QSize size, StageHost* host = nullptr);
    ~Stage() override;

    /// The stage, also for objects that are not on it; null when there is none.
    static Stage* current();

    const Device& device() const { return device_; }
    QSize stageSize() const { return size_; }
    int stageWidth() const { return size_.width(); }
    int stageHeight() const { return size_.height(); }

    Quality quality() const { return quality_; }
    void setQuality(Quality quality) { quality_ = quality; }

    /// Turns the device upright. Listeners of `ORIENTATION_CHANGING` decide whether it may turn again.
    void turnToPortrait();

    /// Touches, the input mode, and the pointer's whole path whatever lies beneath it.
    PointerRouter& pointer() { return pointer_; }

    /// Takes every key ahead of all listeners until the handle is dropped. The oldest claim gets the key.
    Subscription claimKeys(std::function<void(Key)> handler);

    // For the window.

    /// Raises `RESIZE` when the size differs.
    void resize(QSize size);
    /// False when nobody used the key.
    bool pressKey(Key key);
    void paintArea(QPainter& painter, const QRect& area) const;

private:
    friend class DisplayObject;

    void repaint(const QRect& area);

    Device device_;
    QSize size_;
    StageHost* host_;
    Quality quality_ = Quality::High;
    PointerRouter pointer_{*this};
    std::vector<std::weak_ptr<Callback<Key>>> keyClaims_;
};

} // namespace korvessa
