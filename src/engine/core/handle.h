#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

// Base of everything a Handle can point at. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    template <class>
    friend class Handle;

    [[noreturn]] static void ThrowEmptyHandle();

    // A slot's generation moves on when its object dies, which empties every handle to it.
    static constinit inline std::vector<std::uint32_t> generations;
    std::uint32_t slot;
};

// A reference that may outlive its target: it reads as empty once the target is destroyed.
// Going through an empty handle throws, which the frame logs and survives.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* pointer) : target(pointer) {
        if (!pointer) return;
        slot = static_cast<const Tracked*>(pointer)->slot;
        generation = Tracked::generations[slot];
    }
    template <std::derived_from<T> U>
    Handle(U& reference) : Handle(&reference) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return target && Tracked::generations[slot] == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* live = Get();
        if (!live) Tracked::ThrowEmptyHandle();
        return *live;
    }

    // All empty handles are equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};
