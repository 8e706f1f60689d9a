#pragma once

#include "platform/events/Event.h"

#include <QPointF>

namespace korvessa {

/// Changes of the display tree. Each is raised after the change.
struct DisplayEvent : EventOf<DisplayEvent> {
    /// On every object of a subtree that enters or leaves the stage, parents first. They do not bubble.
    static constexpr Type ADDED_TO_STAGE{"ADDED_TO_STAGE"};
    static constexpr Type REMOVED_FROM_STAGE{"REMOVED_FROM_STAGE"};
    /// On a container that gained or lost a child. It bubbles.
    static constexpr Type CHILDREN_CHANGED{"CHILDREN_CHANGED"};

    using EventOf::EventOf;
};

/// Raised on the stage itself.
struct StageEvent : EventOf<StageEvent> {
    static constexpr Type RESIZE{"RESIZE"};
    /// The device is about to turn; preventing the default keeps it as it is.
    static constexpr Type ORIENTATION_CHANGING{"ORIENTATION_CHANGING"};
    /// `object` has entered the stage (before it hears so itself), or left it (after).
    static constexpr Type OBJECT_ADDED{"OBJECT_ADDED"};
    static constexpr Type OBJECT_REMOVED{"OBJECT_REMOVED"};

    explicit StageEvent(Type type, DisplayObject* subject = nullptr) : EventOf(type), object(subject) {}

    DisplayObject* object;
};

/// A finger, or the mouse with its button down.
struct PointerEvent : EventOf<PointerEvent> {
    /// These bubble from the object under the pointer.
    static constexpr Type PRESS{"PRESS"};
    static constexpr Type MOVE{"MOVE"};
    static constexpr Type RELEASE{"RELEASE"};
    static constexpr Type WHEEL{"WHEEL"};
    /// Bubbles from the innermost object that holds both the press and the release.
    static constexpr Type CLICK{"CLICK"};
    /// On each object that the pressed pointer has left. It does not bubble.
    static constexpr Type OUT{"OUT"};
    /// On each pressed object when the press has become a scroll or a swipe. No release or click follows.
    /// It does not bubble.
    static constexpr Type CANCEL{"CANCEL"};

    PointerEvent(Type type, QPointF where, Bubbles bubbles = Bubbles::Yes)
        : EventOf(type, bubbles), position(where)
    {
    }

    QPointF position;      ///< in stage coordinates
    double wheelDelta = 0; ///< pixels; positive towards the start of the content
};

/// Raised in `InputMode::TouchPoints`, besides the pointer events and whatever scrolls. It bubbles.
struct TouchEvent : EventOf<TouchEvent> {
    static constexpr Type BEGIN{"BEGIN"};
    static constexpr Type MOVE{"MOVE"};

    TouchEvent(Type type, QPointF where) : EventOf(type, Bubbles::Yes), position(where) {}

    QPointF position; ///< in stage coordinates
};

/// A quick sideways stroke, raised in `InputMode::Gestures`. It bubbles from where the stroke began.
struct SwipeEvent : EventOf<SwipeEvent> {
    static constexpr Type SWIPE{"SWIPE"};

    explicit SwipeEvent(int offset) : EventOf(SWIPE, Bubbles::Yes), offsetX(offset) {}

    int offsetX; ///< +1 towards the right, -1 towards the left
};

enum class Key { Back, Other };

/// Raised on the stage for a key that nobody has claimed.
struct KeyEvent : EventOf<KeyEvent> {
    static constexpr Type KEY_DOWN{"KEY_DOWN"};

    explicit KeyEvent(Key pressed) : EventOf(KEY_DOWN), key(pressed) {}

    Key key;
};

} // namespace korvessa
