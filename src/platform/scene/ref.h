#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace vf {

/// An object or a component: whatever a `Ref` can refer to.
class Entity {
public:
    struct Id {
        uint32_t slot = 0, generation = 0;
        bool operator==(const Id&) const = default;
    };

    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Retire(); }

    /// Where it is in the scene, for messages: "Canvas/Popup/Close".
    virtual std::string Path() const = 0;

    Id GetId() const { return id; }
    static Entity* Resolve(Id id) {
        return slots[id.slot].generation == id.generation ? slots[id.slot].entity : nullptr;
    }

    [[noreturn]] static void FailOnNull(const char* function);

protected:
    /// From now on every reference to this reads as null.
    void Retire();

private:
    struct Slot {
        Entity* entity;
        uint32_t generation, nextFree;
    };

    // Slot 0 stays empty: it is what a null reference names, and it heads the list of free slots.
    static inline std::vector<Slot> slots{Slot{}};

    Id id;
};

/// A reference to an object or component that reads as null once that is destroyed. Using a null one throws, which
/// ends the current callback. `T` may be incomplete where the reference is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? target->GetId() : Entity::Id{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : id(target.GetId()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : id(other.id) {}

    T* Get() const { return static_cast<T*>(Entity::Resolve(id)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Entity::FailOnNull(__PRETTY_FUNCTION__);
        return *target;
    }

    explicit operator bool() const { return Entity::Resolve(id) != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return Entity::Resolve(a.id) == Entity::Resolve(b.id); }

private:
    template <class U>
    friend class Ref;

    Entity::Id id;
};

}  // namespace vf
