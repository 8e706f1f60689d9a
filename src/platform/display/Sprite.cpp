/*
 * Holds child objects and carries stage membership, bounds, opaque areas, painting and touches
 * through them. `children_` runs from bottom to top, so painting goes forwards and hit-testing
 * backwards. A child's `parent_` and its entry in the list change together, with its area marked
 * as damaged before it leaves and after it arrives. Listeners can run during these changes, so the
 * code works on copies or checks the state again afterwards.
 */
#include "platform/display/Sprite.h"

#include "platform/display/PixelClip.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

namespace korvessa {

Sprite::~Sprite()
{
    // Others may hold a child and outlive this container, so its pointer back must not dangle.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Sprite::addChild(DisplayObjectPtr child)
{
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index)
{
    const Turn turn;
    const bool isNew = child->parent_ != this;
    if (isNew) {
        child->removeFromParent();
    }
    // A child that is here already is only unlinked, without leaving the stage, and raises no
    // `CHILDREN_CHANGED`.
    if (child->parent_) {
        child->parent_->detach(*child);
    }

    // Clamped after the child is unlinked: adding the lowest of three children again passes 3,
    // which becomes 2, the top place.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    child->invalidateAncestors();
    child->setOnStage(stage_);
    // Listeners told of the stage may have removed the child again.
    if (child->stage_) {
        child->damage(child->extent());
    }
    if (isNew) {
        dispatch(DisplayEvent(DisplayEvent::CHILDREN_CHANGED, Bubbles::Yes));
    }
}

void Sprite::removeChild(DisplayObject& child)
{
    if (child.parent_ != this) {
        return;
    }
    const Turn turn;
    // `detach` may drop the last other reference, and the child is still used after it.
    Turn::keepAlive(child.shared_from_this());
    detach(child);
    child.setOnStage(nullptr);
    dispatch(DisplayEvent(DisplayEvent::CHILDREN_CHANGED, Bubbles::Yes));
}

void Sprite::removeChildren()
{
    // Each removal edits `children_`, hence the copy. Children that listeners add meanwhile stay.
    const auto leaving = children_;
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child) {
        removeChild(**child);
    }
}

void Sprite::detach(DisplayObject& child)
{
    // Done while the child still has its parent, as `addChildAt` does it only once the parent is
    // set.
    if (child.stage_) {
        child.damage(child.extent());
    }
    child.invalidateAncestors();
    child.parent_ = nullptr;
    std::erase_if(children_, [&](const auto& held) { return held.get() == &child; });
}

bool Sprite::contains(const DisplayObject& object) const
{
    return &object == this || (object.parent() && contains(*object.parent()));
}

void Sprite::setOnStage(Stage* stage)
{
    if (stage_ == stage) {
        return;
    }
    Shape::setOnStage(stage);
    // Listeners may have moved this object or its children meanwhile; each follows where it is now.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) {
            child->setOnStage(stage_);
        }
    }
}

void Sprite::forgetStage()
{
    // Clears the pointers directly instead of through `setOnStage`, so no listener runs while the
    // stage is being destroyed.
    for (const auto& child : children_) {
        child->stage_ = nullptr;
        if (auto* container = dynamic_cast<Sprite*>(child.get())) {
            container->forgetStage();
        }
    }
}

QRectF Sprite::contentBounds() const
{
    QRectF all = Shape::contentBounds();
    for (const auto& child : children_) {
        if (const QRectF area = child->bounds(); !area.isEmpty()) {
            all |= child->transform().mapRect(area);
        }
    }
    return all;
}

int Sprite::contentOverhang() const
{
    int most = 0;
    for (const auto& child : children_) {
        // The largest overhang among the children, not their sum, since each one spreads from its
        // own edge.
        most = std::max(most, child->extent().overhang);
    }
    return most;
}

QRegion Sprite::opaqueContent(const QTransform& toDevice) const
{
    QRegion hidden = Shape::opaqueContent(toDevice);
    for (const auto& child : children_) {
        hidden += child->opaqueArea(toDevice);
    }
    return hidden;
}

void Sprite::paintLayers(QPainter& painter, const QRect& exposed) const
{
    // Each layer is painted only where the opaque ones above it leave it in view.
    QRegion uncovered = exposed;
    // Filled from the top down: each child gets the bounding box of what the children above leave
    // uncovered. If the top child hides the left half of a 100 pixel wide area, those below paint
    // only the right 50; if it hides just the middle, the box stays whole.
    QVarLengthArray<QRect> inView(numChildren());
    for (int index = numChildren() - 1; index >= 0; --index) {
        inView[index] = uncovered.boundingRect();
        // A painter that is not fully opaque lets lower layers show through, so nothing counts as
        // hidden then.
        if (painter.opacity() >= 1 && !uncovered.isEmpty()) {
            uncovered -= children_[index]->opaqueArea(painter.transform());
        }
    }

    const auto paintWithin = [&](const QRect& area, const auto& paintLayer) {
        if (area == exposed) {
            paintLayer();
        } else if (!area.isEmpty()) {
            const PixelClip clip(painter, area);
            paintLayer();
        }
    };
    // The rectangles of a region do not overlap, so a translucent drawing is not laid down twice.
    for (const QRect& area : uncovered) {
        paintWithin(area, [&] { Shape::paintLayers(painter, area); });
    }
    for (int index = 0; index < numChildren(); ++index) {
        paintWithin(inView[index], [&] { children_[index]->renderInParent(painter, inView[index]); });
    }
}

DisplayObject* Sprite::hitContent(QPointF point)
{
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(point)) {
            // With touches on children off, they still decide whether there is a hit, but this
            // container is returned.
            return touchChildren_ ? hit : this;
        }
    }
    return Shape::hitContent(point);
}

} // namespace korvessa
