#pragma once

#include "platform/events/EventDispatcher.h"

namespace korvessa {

class Command;
class Context;

/// Runs a fresh command for each event on the bus whose class and type are mapped.
class CommandMap {
public:
    explicit CommandMap(Context& context) : context_(context) {}

    template <class C, class E>
    void map(EventType<E> type)
    {
        add(type, bus().on(type, [this](const E& event) { run<C>(event); }));
    }

    /// Like `map`, but the mapping is dropped when its first event comes.
    template <class C, class E>
    void mapOnce(EventType<E> type)
    {
        add(type, bus().on(type, [this](const E& event) {
            unmap(event.key());
            run<C>(event);
        }));
    }

    void unmap(const EventKey& key);
    void unmapAll();

    void detain(std::shared_ptr<Command> command);
    void release(const Command& command);
    /// How many commands are waiting for something.
    std::size_t detainedCount() const { return detained_.size(); }

private:
    struct Mapping {
        EventKey key;
        Subscription listening;
    };

    template <class C, class E>
    void run(const E& event)
    {
        const auto command = std::make_shared<C>(context_);
        if constexpr (requires { command->execute(event); }) {
            command->execute(event);
        } else {
            command->execute();
        }
    }

    EventDispatcher& bus();
    void add(const EventKey& key, Subscription listening);

    Context& context_;
    std::vector<Mapping> mappings_;
    std::vector<std::shared_ptr<Command>> detained_;
};

} // namespace korvessa
