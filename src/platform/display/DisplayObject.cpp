/*
 * Places, measures, paints and hit-tests one node of the display tree, and carries events along
 * its path to the root. A change of placement keeps the node's own cached extent and layer, while
 * a change of content drops them; both drop those of the ancestors, which include this node. On a
 * stage, both also report the old and the new area for repainting. When painting, renderInParent
 * applies placement and alpha, render chooses between a cached layer and direct drawing, and
 * renderContent applies the clip before the content is drawn.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Drawing.h"
#include "platform/display/PixelClip.h"
#include "platform/display/Stage.h"

#include <QPainter>

#include <algorithm>

namespace korvessa {
namespace {

/// Smoothed edges and snapping to whole pixels may touch this much around an object.
constexpr int kEdgeSlack = 2;
/// Working out what a smaller object hides would cost more than painting beneath it.
constexpr int kSmallestCover = 256 * 256;

QTransform linearPart(const QTransform& transform)
{
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0};
}

} // namespace

void DisplayObject::removeFromParent()
{
    if (parent_) {
        parent_->removeChild(*this);
    }
}

// Damage is reported on both sides of the assignment because it reads the current transform and
// visibility. Hiding an object therefore repaints its area through the first call, while the
// second finds it invisible and returns. False means that the value was already set, so callers
// skip placementChanged.
template <class T>
bool DisplayObject::changePlacement(T& property, const T& value)
{
    if (property == value) {
        return false;
    }
    if (stage_) {
        damage(extent());
    }
    property = value;
    invalidateAncestors();
    if (stage_) {
        damage(extent());
    }
    return true;
}

void DisplayObject::moveTo(QPointF position)
{
    if (changePlacement(position_, position)) {
        placementChanged();
    }
}

void DisplayObject::setScale(double scaleX, double scaleY)
{
    if (changePlacement(scale_, QPointF(scaleX, scaleY))) {
        placementChanged();
    }
}

void DisplayObject::setRotation(double degrees)
{
    if (changePlacement(rotation_, degrees)) {
        placementChanged();
    }
}

void DisplayObject::setVisible(bool visible)
{
    if (changePlacement(visible_, visible)) {
        placementChanged();
    }
}

void DisplayObject::setAlpha(double alpha)
{
    // Clamping comes before the comparison, so setting 1.5 on an object whose alpha is 1 repaints
    // nothing.
    changePlacement(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setBlendMode(BlendMode mode)
{
    changePlacement(blendMode_, mode);
}

QTransform DisplayObject::transform() const
{
    // A point is scaled first, then rotated, then moved: with scale 2 and position (10, 0), the
    // point (5, 0) lands on (20, 0).
    return QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(scaleX(), scaleY());
}

QTransform DisplayObject::stageTransform() const
{
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QRectF DisplayObject::bounds() const
{
    return extent().bounds;
}

void DisplayObject::setWidth(double width)
{
    // The natural width is in own coordinates and ignores the current scale, so repeated calls do
    // not add up: content 100 wide set to 250 gets scale 2.5 each time. Empty content is left
    // alone, which also avoids a division by zero.
    if (const double natural = bounds().width(); natural > 0) {
        setScale(width / natural, scaleY());
    }
}

void DisplayObject::setHeight(double height)
{
    if (const double natural = bounds().height(); natural > 0) {
        setScale(scaleX(), height / natural);
    }
}

void DisplayObject::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

void DisplayObject::scaleToWidth(double width)
{
    if (const double natural = bounds().width(); natural > 0) {
        setScale(width / natural);
    }
}

void DisplayObject::scaleToHeight(double height)
{
    if (const double natural = bounds().height(); natural > 0) {
        setScale(height / natural);
    }
}

void DisplayObject::setTint(std::optional<Tint> tint)
{
    if (tint_ != tint) {
        tint_ = tint;
        contentChanged();
    }
}

void DisplayObject::setShadow(std::optional<DropShadow> shadow)
{
    shadow_ = shadow;
    contentChanged();
}

void DisplayObject::setOpaqueBackground(std::optional<QColor> colour)
{
    opaqueBackground_ = colour;
    contentChanged();
}

void DisplayObject::setClip(std::optional<QRectF> clip)
{
    clip_ = clip;
    contentChanged();
}

void DisplayObject::setMask(DisplayObjectPtr mask)
{
    mask_ = std::move(mask);
    contentChanged();
}

void DisplayObject::setCacheAsBitmap(bool cache)
{
    if (std::exchange(cacheAsBitmap_, cache) != cache) {
        contentChanged();
    }
}

void DisplayObject::contentChanged()
{
    extent_.reset();
    layer_.reset();
    invalidateAncestors();
    if (stage_) {
        // The area painted since the last change is repainted as well as the new one; otherwise
        // content that shrinks would leave its old edges on the screen.
        damage(std::exchange(shownExtent_, {}));
        damage(extent());
    }
}

void DisplayObject::invalidateAncestors() const
{
    for (const DisplayObject* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        ancestor->extent_.reset();
        ancestor->layer_.reset();
    }
}

const DisplayObject::Extent& DisplayObject::extent() const
{
    if (!extent_) {
        // A clip replaces the content's bounds and drops its overhang, since nothing is painted
        // outside it. A mask can only narrow the bounds. The object's own shadow is added last
        // because it falls outside both.
        Extent extent = clip_ ? Extent{*clip_} : Extent{contentBounds(), contentOverhang()};
        if (mask_) {
            extent.bounds &= mask_->transform().mapRect(mask_->bounds());
        }
        extent.overhang += shadow_ ? shadow_->reach() : 0;
        extent_ = extent;
    }
    return *extent_;
}

void DisplayObject::damage(const Extent& extent) const
{
    if (extent.bounds.isEmpty()) {
        return;
    }
    QRectF area = extent.bounds;
    int margin = extent.overhang + kEdgeSlack;
    for (const DisplayObject* object = this; object; object = object->parent_) {
        if (!object->visible_) {
            return;
        }
        // The object's own shadow is already in its overhang; only those of its ancestors, whose
        // shadows change with it, are added here. The margin is in screen pixels and so is not
        // scaled on the way up.
        if (object != this && object->shadow_) {
            margin += object->shadow_->reach();
        }
        area = object->transform().mapRect(area);
    }
    stage_->repaint(area.toAlignedRect().adjusted(-margin, -margin, margin, margin));
}

QRect DisplayObject::paintedRect(const QTransform& toDevice) const
{
    const auto& [area, overhang] = extent();
    const int margin = overhang + kEdgeSlack;
    return area.isEmpty() ? QRect()
                          : toDevice.mapRect(area).toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

QRegion DisplayObject::opaqueArea(const QTransform& parentToDevice) const
{
    if (!visible_ || alpha_ < 1 || blendMode_ != BlendMode::Normal || needsLayer()) {
        return {};
    }
    const QTransform toDevice = transform() * parentToDevice;
    const QRect area = snapToPixels(toDevice.mapRect(bounds()));
    // The product is taken in 64 bits so that huge scaled areas cannot overflow. An area of 300 by
    // 200 is 60000 pixels, below the limit of 65536, and hides nothing; 300 by 220 does count.
    if (!isUpright(toDevice) || qint64{area.width()} * area.height() < kSmallestCover) {
        return {};
    }
    return opaqueBackground_ && opaqueBackground_->alphaF() >= 1 ? area : opaqueContent(toDevice) & area;
}

void DisplayObject::renderInParent(QPainter& painter, const QRect& exposed) const
{
    if (!visible_ || alpha_ <= 0) {
        return;
    }
    const QTransform parentTransform = painter.transform();
    const QTransform toDevice = transform() * parentTransform;
    if (!paintedRect(toDevice).intersects(exposed)) {
        return;
    }

    // This grows with every paint until contentChanged takes it, so it covers content painted at
    // any time since then.
    shownExtent_ = {shownExtent_.bounds | bounds(), std::max(shownExtent_.overhang, extent().overhang)};
    const double parentOpacity = painter.opacity();
    const auto parentMode = painter.compositionMode();
    painter.setTransform(toDevice);
    painter.setOpacity(parentOpacity * alpha_);
    if (blendMode_ == BlendMode::Multiply) {
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    }
    render(painter, exposed);
    painter.setCompositionMode(parentMode);
    painter.setOpacity(parentOpacity);
    painter.setTransform(parentTransform);
}

bool DisplayObject::needsLayer() const
{
    return cacheAsBitmap_ || tint_ || shadow_ || mask_;
}

void DisplayObject::render(QPainter& painter, const QRect& exposed) const
{
    const QTransform toDevice = painter.transform();
    // Only scale and rotation are compared, so an object that merely moves keeps its layer, while
    // one that turns or is scaled gets a new one.
    if (const QTransform linear = linearPart(toDevice);
        needsLayer() && (!layer_ || !qFuzzyCompare(layer_->linear, linear))) {
        layer_ = makeLayer(linear);
    }
    // An object too large for a layer is shown without its effects rather than not at all.
    if (!layer_ || layer_->image.isNull()) {
        renderContent(painter, exposed);
        return;
    }
    // The origin is rounded before the whole-pixel offset is added, so the layer is copied without
    // resampling. An origin at (100.4, 50) with the offset (-2, -2) puts the layer's corner at
    // (98, 48).
    blit(painter, toDevice.map(QPointF()).toPoint() + layer_->offset, layer_->image);
}

void DisplayObject::renderContent(QPainter& painter, const QRect& exposed) const
{
    if (!clip_) {
        paintLayers(painter, exposed);
        return;
    }
    // The clip is rounded to whole pixels and narrowed to the exposed part, and children are told
    // to paint no more than that.
    const QRect shown = exposed & snapToPixels(painter.transform().mapRect(*clip_));
    const PixelClip clip(painter, shown);
    paintLayers(painter, shown);
}

void DisplayObject::paintLayers(QPainter& painter, const QRect&) const
{
    if (opaqueBackground_) {
        fillSnapped(painter, bounds(), *opaqueBackground_);
    }
    paint(painter);
}

DisplayObject::Layer DisplayObject::makeLayer(const QTransform& linear) const
{
    const QRect area = paintedRect(linear);
    Layer layer{makeBitmap(area.size()), linear, area.topLeft()};
    if (layer.image.isNull()) {
        return layer;
    }

    // Shifts the painted area's corner to the bitmap's (0, 0). The same offset, kept in the layer,
    // is added back when it is shown.
    const QTransform toLayer = linear * QTransform::fromTranslate(-area.x(), -area.y());
    {
        QPainter painter(&layer.image);
        useQuality(painter, Quality::High);
        painter.setTransform(toLayer);
        renderContent(painter, layer.image.rect());
        // DestinationIn multiplies what has been drawn by the mask's alpha. The mask is drawn at
        // the layer's full size, so pixels that it does not reach become transparent.
        if (mask_) {
            painter.resetTransform();
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(
                0, 0, drawToBitmap(*mask_, area.size(), Qt::transparent, mask_->transform() * toLayer));
        }
    }
    // The painter has ended with its scope before the pixels are changed directly. The tint
    // precedes the shadow, so the shadow is made from tinted pixels and is not tinted itself.
    if (tint_) {
        applyTint(layer.image, *tint_);
    }
    if (shadow_) {
        applyShadow(layer.image, *shadow_);
    }
    return layer;
}

DisplayObject* DisplayObject::hitTest(QPointF point)
{
    bool invertible = false;
    // A scale of zero has no inverse, so such an object cannot be hit.
    const QPointF local = transform().inverted(&invertible).map(point);
    if (!visible_ || !touchEnabled_ || !invertible || !bounds().contains(local)) {
        return nullptr;
    }
    DisplayObject* hit = hitContent(local);
    if (!hit && opaqueBackground_) {
        hit = this;
    }
    // Only a hit on this object itself is passed to the parent; a hit deeper in the content is
    // returned unchanged. Without a parent the result is null.
    return hit == this && !isInteractive() ? parent_ : hit;
}

DisplayObject* DisplayObject::hitContent(QPointF point)
{
    return containsPoint(point) ? this : nullptr;
}

// The path is fixed and kept alive before the first listener runs, so listeners may remove objects
// without breaking the loops. For a button in a panel on the stage, capture visits stage and
// panel, then the event reaches the button, and if it bubbles, panel and stage again.
void DisplayObject::deliver(Event& event)
{
    std::vector<DisplayObject*> path;
    for (DisplayObject* object = this; object; object = object->parent_) {
        path.push_back(object);
        Turn::keepAlive(object->weak_from_this().lock());
    }

    event.target_ = this;
    event.phase_ = EventPhase::Capturing;
    for (std::size_t step = path.size() - 1; step > 0 && !event.stopped_; --step) {
        path[step]->notify(event, Phase::Capture);
    }
    const std::size_t reach = event.bubbles() ? path.size() : 1;
    for (std::size_t step = 0; step < reach && !event.stopped_; ++step) {
        event.phase_ = step == 0 ? EventPhase::AtTarget : EventPhase::Bubbling;
        path[step]->notify(event, Phase::Bubble);
    }
}

void DisplayObject::setOnStage(Stage* stage)
{
    Stage* const previous = std::exchange(stage_, stage);
    if (previous == stage) {
        return;
    }
    DisplayEvent event(stage ? DisplayEvent::ADDED_TO_STAGE : DisplayEvent::REMOVED_FROM_STAGE);
    event.target_ = this;
    if (stage) {
        stage->dispatch(StageEvent(StageEvent::OBJECT_ADDED, this));
    }
    // Listeners of the stage may already have moved or removed the object, so its stage is checked
    // again before it hears the event. Likewise, a listener that puts a removed object back
    // suppresses OBJECT_REMOVED below.
    if (stage_ == stage) {
        notify(event, Phase::Bubble);
    }
    if (previous && !stage_) {
        previous->dispatch(StageEvent(StageEvent::OBJECT_REMOVED, this));
    }
}

} // namespace korvessa
