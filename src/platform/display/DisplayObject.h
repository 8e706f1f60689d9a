#pragma once

#include "platform/display/Colour.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Effects.h"
#include "platform/events/Owner.h"

#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <optional>

class QPainter;

namespace korvessa {

class Sprite;
class Stage;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// A node of the display tree. It is held by `shared_ptr`: a parent owns its children, and a dispatch keeps
/// its whole path alive. An event raised on it first descends from the root (`Phase::Capture`), then
/// reaches the object, and climbs back up if it bubbles.
class DisplayObject : public EventDispatcher,
                      public Owner,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    Sprite* parent() const { return parent_; }
    /// Null while the object is not on the stage.
    Stage* stage() const { return stage_; }
    /// Does nothing without a parent.
    void removeFromParent();

    /// A name to find the object by; artwork is named after its symbol.
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    /// The text that the object itself shows, if any.
    virtual QString plainText() const { return {}; }

    // Placement, in the parent's coordinates.

    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF position() const { return position_; }
    void setX(double x) { moveTo(x, y()); }
    void setY(double y) { moveTo(x(), y); }
    void moveTo(double x, double y) { moveTo({x, y}); }
    void moveTo(QPointF position);

    double scaleX() const { return scale_.x(); }
    double scaleY() const { return scale_.y(); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Degrees, clockwise about the origin.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    QTransform transform() const;

    // Size. It follows from the content, hidden children included and shadows left out.

    /// The extent of the content in the object's own coordinates.
    QRectF bounds() const;
    double width() const { return transform().mapRect(bounds()).width(); }
    double height() const { return transform().mapRect(bounds()).height(); }
    double right() const { return x() + width(); }
    double bottom() const { return y() + height(); }

    /// These stretch the object along one axis, unless its class has a size of its own to set.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    /// These scale the object in proportion. An empty object is left as it is.
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    /// From the object's own coordinates to those of the top of its tree.
    QTransform stageTransform() const;
    QRectF stageBounds() const { return stageTransform().mapRect(bounds()); }
    QPointF mapFromStage(QPointF point) const { return stageTransform().inverted().map(point); }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    const std::optional<Tint>& tint() const { return tint_; }
    void setTint(std::optional<Tint> tint);
    void setTint(const QColor& colour) { setTint(Tint{colour}); }
    void setShadow(std::optional<DropShadow> shadow);
    void setBlendMode(BlendMode mode);
    /// Fills the object's bounds beneath its content.
    void setOpaqueBackground(std::optional<QColor> colour);
    /// Shows only this rectangle of the object's own coordinates, which also becomes its bounds.
    void setClip(std::optional<QRectF> clip);
    /// Shows the object only where `mask` is opaque. The mask is placed in this object's own coordinates,
    /// belongs to no parent, and is not watched for changes.
    void setMask(DisplayObjectPtr mask);
    /// Keeps the content as pixels until it changes or is shown at another scale.
    void setCacheAsBitmap(bool cache);
    bool isCachedAsBitmap() const { return cacheAsBitmap_; }

    // Touch.

    /// When off, touches pass through the object and everything in it.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    /// The object that a touch at `point` (in the parent's coordinates) lands on, or null.
    DisplayObject* hitTest(QPointF point);

    /// Paints the object with its effects through the painter's transform, ignoring its own placement,
    /// alpha and visibility. What lies outside `exposed`, in device pixels, may be skipped.
    void render(QPainter& painter, const QRect& exposed) const;

protected:
    DisplayObject() = default;

    /// The extent of what `paint` draws.
    virtual QRectF contentBounds() const = 0;
    /// Draws the content in own coordinates. It may change the pen, brush and font, and nothing else.
    virtual void paint(QPainter& painter) const = 0;
    /// Device pixels that the content is sure to hide; what lies beneath them need not be painted.
    virtual QRegion opaqueContent(const QTransform&) const { return {}; }
    /// Whether a touch at `point`, in own coordinates, is on the content.
    virtual bool containsPoint(QPointF point) const { return contentBounds().contains(point); }
    /// Whether the object is the target of touches on it. If not, its parent is.
    virtual bool isInteractive() const { return false; }
    /// Called after the placement or the visibility has changed.
    virtual void placementChanged() {}

    /// To be called after the content has changed; it repaints where the object was and is.
    void contentChanged();

private:
    friend class Sprite;
    friend class Stage;

    /// The content's pixels for one scale and rotation, and where they lie from the object's origin.
    struct Layer {
        QImage image;
        QTransform linear;
        QPoint offset;
    };

    struct Extent {
        QRectF bounds;
        int overhang = 0; ///< screen pixels that shadows paint beyond the bounds
    };

    void deliver(Event& event) override;
    virtual void setOnStage(Stage* stage);
    virtual DisplayObject* hitContent(QPointF point);
    virtual int contentOverhang() const { return 0; }
    virtual void paintLayers(QPainter& painter, const QRect& exposed) const;

    template <class T>
    bool changePlacement(T& property, const T& value);

    const Extent& extent() const;
    QRect paintedRect(const QTransform& toDevice) const;
    QRegion opaqueArea(const QTransform& parentToDevice) const;
    void damage(const Extent& extent) const;
    void invalidateAncestors() const;
    void renderInParent(QPainter& painter, const QRect& exposed) const;
    void renderContent(QPainter& painter, const QRect& exposed) const;
    bool needsLayer() const;
    Layer makeLayer(const QTransform& linear) const;

    Sprite* parent_ = nullptr;
    Stage* stage_ = nullptr;
    QString name_;
    QPointF position_;
    QPointF scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchEnabled_ = true;
    bool cacheAsBitmap_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    std::optional<Tint> tint_;
    std::optional<DropShadow> shadow_;
    std::optional<QColor> opaqueBackground_;
    std::optional<QRectF> clip_;
    DisplayObjectPtr mask_;
    mutable std::optional<Extent> extent_;
    mutable Extent shownExtent_; ///< all that has been painted since the content last changed
    mutable std::optional<Layer> layer_;
};

} // namespace korvessa
