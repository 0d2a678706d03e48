#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/reflect/codec.h"
#include "platform/scene/component.h"
#include "platform/scene/guard.h"

namespace vf {

/// Something that happens, for code to listen to or for a scene to bind operations to.
template <class... Args>
class Event {
public:
    /// `handler` is called for as long as `listener` exists.
    void Listen(Ref<Entity> listener, std::function<void(Args...)> handler) {
        std::erase_if(handlers, [](const Handler& each) { return !each.listener; });
        handlers.push_back({listener, std::move(handler)});
    }

    void Forget(Ref<Entity> listener) {
        std::erase_if(handlers, [&](const Handler& each) { return each.listener == listener; });
    }
    void Clear() { handlers.clear(); }

    void operator()(Args... args) const {
        for (const Handler& each : std::vector(handlers))
            if (each.listener) Guarded(each.listener.Get(), [&] { each.call(args...); });
    }

private:
    struct Handler {
        Ref<Entity> listener;
        std::function<void(Args...)> call;
    };
    std::vector<Handler> handlers;
};

/// Reads "path/Component.Operation", "path/Component.Operation(1, text)" or a list of them. An operation written
/// without brackets gets the event's own arguments.
std::vector<std::function<void(std::span<const Value>)>> ReadBindings(const Value& value, Object* holder);

template <class... Args>
struct Codec<Event<Args...>> {
    static Event<Args...> Read(const Value& value, Object* holder) {
        Event<Args...> event;
        for (auto& binding : ReadBindings(value, holder))
            event.Listen(holder, [binding](Args... args) { binding(std::vector<Value>{Value(args)...}); });
        return event;
    }
    static Value Write(const Event<Args...>&) { return {}; }
};

}  // namespace vf
