#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/motion/Clock.h"

namespace korvessa {

/// What is made of a touch besides the pointer events. It is one setting for the whole stage.
enum class InputMode { Plain, Gestures, TouchPoints };

/// Turns the one pointer into events on the display tree.
///
/// It also raises `MOVE` and `RELEASE` of `PointerEvent` on itself, before the tree hears them and whatever
/// lies under the pointer: listen here to follow a press to its end.
class PointerRouter : public EventDispatcher {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    void setInputMode(InputMode mode) { mode_ = mode; }

    /// Gives the press under way to `taker`, which scrolls or flicks with it: every other pressed object
    /// hears `CANCEL`, and the press ends in no release on the tree, no click and no swipe.
    void takeOver(const DisplayObject* taker = nullptr);

    // For the window; positions are in stage coordinates.

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    /// Ends the press under way, if any, without letting anything act on it.
    void cancel();
    void wheel(QPointF position, double delta);

private:
    /// An object and its ancestors, innermost first.
    using Path = std::vector<std::weak_ptr<DisplayObject>>;

    struct Stroke {
        QPointF start;
        QPointF latest;
        Duration startTime;
        Path pressed;
        Path under;
        bool isTaken = false;
    };

    DisplayObject& targetAt(QPointF position) const;
    Path pathFrom(DisplayObject& target) const;
    DisplayObject& innermostPressed(const DisplayObject* holding = nullptr) const;
    void leaveAllBut(DisplayObject& target, QPointF position);
    void raiseTouch(TouchEvent::Type type, QPointF position);
    bool isSwipe() const;

    Stage& stage_;
    InputMode mode_ = InputMode::Plain;
    std::optional<Stroke> stroke_;
};

} // namespace korvessa
