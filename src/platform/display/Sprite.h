#pragma once

#include "platform/display/Shape.h"

#include <concepts>

namespace korvessa {

/// A container of display objects, above a drawing of its own. Later children lie on top.
class Sprite : public Shape {
public:
    using Shape::Shape;
    ~Sprite() override;

    /// Makes a `T` and adds it on top. Members can be declared as `std::shared_ptr<T> part_ = add<T>();`.
    template <std::derived_from<DisplayObject> T, class... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Adds on top, taking the child from its former parent. A child that is here already only moves.
    void addChild(DisplayObjectPtr child);
    /// The same at `index`, counted from the bottom and clamped to the children there are.
    void addChildAt(DisplayObjectPtr child, int index);
    /// Does nothing when `child` is not a child. It stays alive to the end of the turn.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// True for this object and everything in it.
    bool contains(const DisplayObject& object) const;

    /// When off, this container is the target of the touches on its children.
    void setTouchChildren(bool enabled) { touchChildren_ = enabled; }

protected:
    QRectF contentBounds() const override;
    bool isInteractive() const override { return true; }

private:
    friend class Stage;

    void setOnStage(Stage* stage) override;
    DisplayObject* hitContent(QPointF point) override;
    int contentOverhang() const override;
    QRegion opaqueContent(const QTransform& toDevice) const override;
    void paintLayers(QPainter& painter, const QRect& exposed) const override;

    void detach(DisplayObject& child);
    void forgetStage();

    std::vector<DisplayObjectPtr> children_;
    bool touchChildren_ = true;
};

} // namespace korvessa
