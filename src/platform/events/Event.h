#pragma once

#include <string_view>
#include <typeindex>
#include <utility>

namespace korvessa {

class DisplayObject;

/// One type of the event class `E`. Two classes may use the same name: they are still different types.
template <class E>
struct EventType {
    std::string_view name;

    bool operator==(const EventType&) const = default;
};

/// What an event is routed by: its class and its type together.
struct EventKey {
    template <class E>
    EventKey(EventType<E> type) : name(type.name), eventClass(typeid(E))
    {
    }

    bool operator==(const EventKey&) const = default;

    std::string_view name;
    std::type_index eventClass;
};

enum class Bubbles : bool { No, Yes };
/// Whether the sender means to heed `preventDefault`. It is carried along, and decides nothing here.
enum class Cancelable : bool { No, Yes };

/// Where an event is on its journey: going down to its target, at it, or climbing back up.
enum class EventPhase { None, Capturing, AtTarget, Bubbling };

/// The base of all events. A copy carries the type, the payload and the two flags, and starts its
/// own journey: it has no target yet and is not stopped.
class Event {
public:
    Event& operator=(const Event&) = delete;

    const EventKey& key() const { return key_; }
    bool bubbles() const { return bubbles_ == Bubbles::Yes; }
    bool cancelable() const { return cancelable_ == Cancelable::Yes; }

    /// The display object that the event was raised on; null on the bus. Valid during the dispatch.
    DisplayObject* target() const { return target_; }
    /// `None` until the event is first dispatched; afterwards the phase in which it was last heard.
    EventPhase eventPhase() const { return phase_; }

    /// Lets the listeners of the current object finish, and ends the journey there.
    void stopPropagation() { stopped_ = true; }
    /// Lets no further listener hear the event.
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }

    /// Notes that a copy of the event is being passed on elsewhere, such as to a shared bus. False when one
    /// has been already: whoever hears the event on its way may then leave it be, so that it is passed on
    /// once.
    bool claimRelay() { return !std::exchange(relayed_, true); }

    /// Asks the sender not to do what it announced.
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

protected:
    Event(EventKey key, Bubbles bubbles, Cancelable cancelable = Cancelable::No)
        : key_(key), bubbles_(bubbles), cancelable_(cancelable)
    {
    }
    Event(const Event& other) : key_(other.key_), bubbles_(other.bubbles_), cancelable_(other.cancelable_) {}
    ~Event() = default;

private:
    friend class EventDispatcher;
    friend class DisplayObject;

    EventKey key_;
    Bubbles bubbles_;
    Cancelable cancelable_;
    DisplayObject* target_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    bool relayed_ = false;
    bool defaultPrevented_ = false;
};

/// Makes `E` an event class:
///
///     struct SplashScreenEvent : EventOf<SplashScreenEvent> {
///         static constexpr Type UPDATE{"UPDATE"};
///         using EventOf::EventOf;
///         QString message;
///     };
template <class E>
class EventOf : public Event {
public:
    using Type = EventType<E>;

    explicit EventOf(Type type, Bubbles bubbles = Bubbles::No, Cancelable cancelable = Cancelable::No)
        : Event(type, bubbles, cancelable)
    {
    }

    Type type() const { return {key().name}; }
};

} // namespace korvessa
