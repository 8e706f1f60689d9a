/*
 * Animates a value or an object's properties over time. Animation calls a function with eased
 * progress on each frame and once more at the end; ObjectTween notes a starting pose, perhaps
 * after a delay, and drives its target through an Animation that it owns. The returned
 * subscription holds the task, and the task holds its timers, so dropping the handle stops the
 * motion where it stands.
 */
#include "platform/motion/Tween.h"

#include <cmath>

namespace korvessa {
namespace {

/// A task that runs on the clock; its timers end with it.
class TimedTask : public Task, public std::enable_shared_from_this<TimedTask> {
protected:
    /// Wraps a member's work so that it survives the handle being dropped from inside.
    Action guarded(Action action)
    {
        // shared_from_this() is called when the work runs, not here, because constructors call
        // guarded() before any shared pointer to the task exists.
        return [this, action = std::move(action)] {
            const auto self = shared_from_this();
            action();
        };
    }

    void onFinish() override { timers.clear(); }

    Subscriptions timers;
};

class Animation : public TimedTask {
public:
    Animation(Duration duration, QEasingCurve::Type ease, const std::function<void(double)>& apply,
              const Action& onComplete)
    {
        timers += Clock::eachFrame(guarded([=, curve = QEasingCurve(ease), start = Clock::elapsed()] {
            apply(curve.valueForProgress(std::chrono::duration<double>(Clock::elapsed() - start) / duration));
        }));
        timers += Clock::after(duration, guarded([=, this] {
                                   finish();
                                   // Ending the task drops its timers, so no later frame can
                                   // overwrite the end. The explicit 1 is needed because frames
                                   // rarely land on it: with 33 ms a frame, 1000 ms may have its
                                   // last one at 990, or 0.99.
                                   apply(1);
                                   if (onComplete) {
                                       onComplete();
                                   }
                               }));
    }
};

class ObjectTween : public TimedTask {
public:
    // The tween does not keep its target alive, but the target must already be owned by a shared
    // pointer.
    ObjectTween(DisplayObject& target, Duration duration, TweenTo to)
        : target_(target.shared_from_this()), duration_(duration), to_(std::move(to))
    {
        if (to_.delay > 0ms) {
            timers += Clock::after(to_.delay, guarded([this] { start(); }));
        } else {
            start();
        }
    }

private:
    struct Pose {
        QPointF position;
        QPointF scale;
        double alpha = 1;
        std::optional<Tint> tint;
    };

    void start()
    {
        if (const auto target = target_.lock()) {
            // Taken after the delay, so the tween sets out from wherever the target is by then.
            from_ = {
                target->position(), {target->scaleX(), target->scaleY()}, target->alpha(), target->tint()};
        }
        timers += animate(
            duration_, to_.ease, [this](double progress) { apply(progress); },
            guarded([this] { complete(); }));
    }

    void complete()
    {
        finish();
        if (to_.onComplete && !target_.expired()) {
            to_.onComplete();
        }
    }

    void apply(double progress) const
    {
        const auto target = target_.lock();
        if (!target) {
            return;
        }
        // Properties without a goal are left alone, so other tweens may drive them. Curves that
        // overshoot give a progress above 1, and lerp goes along: from 0 to 100, 1.1 gives 110.
        if (to_.x) {
            target->setX(std::lerp(from_.position.x(), *to_.x, progress));
        }
        if (to_.y) {
            target->setY(std::lerp(from_.position.y(), *to_.y, progress));
        }
        if (to_.scale) {
            applyScale(*target, progress);
        }
        if (to_.alpha) {
            target->setAlpha(std::lerp(from_.alpha, *to_.alpha, progress));
        }
        if (to_.tint) {
            target->setTint(tintAt(progress));
        }
    }

    void applyScale(DisplayObject& target, double progress) const
    {
        // Scaling moves the pivot, so the object is shifted back by as much. At position 0 with a
        // width of 100, going from scale 1 to 2 takes the centre from 50 to 100, and the object
        // moves by -50.
        const QPointF pivot = to_.aboutCentre ? target.bounds().center() : QPointF();
        const QPointF anchor = target.transform().map(pivot);
        target.setScale(std::lerp(from_.scale.x(), *to_.scale, progress),
                        std::lerp(from_.scale.y(), *to_.scale, progress));
        target.moveTo(target.position() + anchor - target.transform().map(pivot));
    }

    std::optional<Tint> tintAt(double progress) const
    {
        // Without a tint at the start, the goal's colour begins at amount 0: halfway to 0.8 the
        // amount is 0.4. Fading to 0 keeps the starting colour, and at 0 the tint is removed.
        const Tint from = from_.tint.value_or(Tint{to_.tint->colour, 0});
        const double amount = std::lerp(from.amount, to_.tint->amount, progress);
        if (amount <= 0) {
            return std::nullopt;
        }
        return Tint{to_.tint->amount > 0 ? to_.tint->colour : from.colour, amount};
    }

    std::weak_ptr<DisplayObject> target_;
    Duration duration_;
    TweenTo to_;
    Pose from_;
};

} // namespace

Subscription tween(DisplayObject& target, Duration duration, TweenTo to)
{
    return Subscription(std::make_shared<ObjectTween>(target, duration, std::move(to)));
}

Subscription animate(Duration duration, QEasingCurve::Type ease, const std::function<void(double)>& apply,
                     const Action& onComplete)
{
    return Subscription(std::make_shared<Animation>(duration, ease, apply, onComplete));
}

} // namespace korvessa
