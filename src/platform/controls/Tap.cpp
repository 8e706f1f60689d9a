/*
 * Turns a press and its release on a control into a call of the action. A standing listener waits
 * for the press; press() then adds listeners that last for that press alone, and whichever of them
 * acts or gives up clears them all and restores the look. The policy decides which are added and
 * how far the pointer may move.
 */
#include "platform/controls/Tap.h"

#include "platform/display/Stage.h"

namespace korvessa {
namespace {

class TapWatch : public Callback<>, public std::enable_shared_from_this<TapWatch> {
public:
    TapWatch(DisplayObject& control, Action action, TapPolicy policy)
        : Callback(std::move(action)),
          control_(control),
          policy_(std::move(policy)),
          armed_(control.on(PointerEvent::PRESS, [this](PointerEvent& event) { press(event.position); }))
    {
    }

private:
    void press(QPointF start)
    {
        // A press may still be open here, as when one under `Holds` was released elsewhere; its
        // listeners must not add to the new ones.
        whilePressed_.clear();
        if (!control_.stage()) {
            return;
        }
        showPressed(true);
        whilePressed_ += control_.on(PointerEvent::RELEASE, [this] { act(); });
        whilePressed_ += control_.on(PointerEvent::CANCEL, [this] { endPress(); });
        whilePressed_ += control_.on(DisplayEvent::REMOVED_FROM_STAGE, [this] { endPress(); });

        // Moves are heard from the router, so that they count off the control too.
        PointerRouter& pointer = control_.stage()->pointer();
        whilePressed_ += pointer.on(PointerEvent::MOVE, [this, start](PointerEvent& event) {
            if (hasStrayed(event.position - start)) {
                endPress();
            }
        });
        if (policy_.offControl == TapPolicy::OffControl::Holds) {
            return;
        }
        if (policy_.offControl == TapPolicy::OffControl::GivesUp) {
            whilePressed_ += control_.on(PointerEvent::OUT, [this] { endPress(); });
        }
        // Something may have come to lie over the control, so that the release does not reach it.
        whilePressed_ += pointer.on(PointerEvent::RELEASE,
                                    [this] { whilePressed_ += Clock::soon([this] { endPress(); }); });
    }

    bool hasStrayed(QPointF travel) const
    {
        using enum TapPolicy::Watch;
        // Each axis is measured alone, and exactly 5 is still allowed: (4, 4) stays a tap under
        // BothAxes, and (9, 0) under Vertical.
        return (policy_.watch != Nothing && std::abs(travel.y()) > TapPolicy::kSlop) ||
               (policy_.watch == BothAxes && std::abs(travel.x()) > TapPolicy::kSlop);
    }

    void act()
    {
        // The action may drop the last handle to this watch, so it is kept alive until call()
        // returns.
        const auto self = shared_from_this();
        endPress();
        call();
    }

    void endPress()
    {
        whilePressed_.clear();
        showPressed(false);
    }

    void showPressed(bool isPressed) const
    {
        if (policy_.showPressed) {
            policy_.showPressed(isPressed);
        } else {
            control_.setAlpha(isPressed ? policy_.pressedAlpha : 1);
        }
    }

    /// A custom look is left alone here: it may belong to an object that is being destroyed.
    void onFinish() override
    {
        if (armed_.isActive() && !whilePressed_.isEmpty() && !policy_.showPressed && control_.stage()) {
            control_.setAlpha(1);
        }
        whilePressed_.clear();
        armed_.cancel();
    }

    DisplayObject& control_;
    TapPolicy policy_;
    Subscription armed_;
    Subscriptions whilePressed_;
};

} // namespace

Subscription onTap(DisplayObject& control, Action action, TapPolicy policy)
{
    return Subscription(std::make_shared<TapWatch>(control, std::move(action), std::move(policy)));
}

} // namespace korvessa
