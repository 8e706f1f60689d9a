#pragma once

#include "platform/events/Event.h"

namespace korvessa {

/// Makes `E` the completion event of a content call or a facade. All of them have the one type "complete";
/// their classes tell them apart.
template <class E>
struct CompletionEvent : EventOf<E> {
    static constexpr EventType<E> COMPLETE{"complete"};

    CompletionEvent() : EventOf<E>(COMPLETE) {}
};

} // namespace korvessa
