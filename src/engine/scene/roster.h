#pragma once

#include <vector>

#include "engine/core/handle.h"

// Members that a frame phase visits in the order they joined. Destroyed ones drop out by themselves, and anything may
// join or leave during a visit: a newcomer waits for the next one.
template <class T>
class Roster {
public:
    void Add(T& member) { members.emplace_back(member); }

    void Remove(const T& member) {
        for (Handle<T>& entry : members) {
            if (entry == &member) entry = nullptr;
        }
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        Filter([&](T& member) {
            visit(member);
            return true;
        });
    }

    // Visits all, and keeps those for which the visit returns true.
    template <class Visit>
    void Filter(Visit&& visit) {
        ++visits;
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            T* member = members[i].Get();
            if (member && !visit(*member)) members[i] = nullptr;
        }
        if (--visits == 0) std::erase(members, nullptr);
    }

    bool IsEmpty() const { return members.empty(); }

private:
    std::vector<Handle<T>> members;
    int visits = 0;
};
