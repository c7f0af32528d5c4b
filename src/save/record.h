#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/names.h"

// Carries a saved record to or from its JSON. The record names its members once, in their stored order:
//
//     void Members(RecordFields& fields) {
//         fields.Member("totalWatchAds", totalWatchAds);
//         fields.Member("level", level, 0, MAX_LEVEL);
//     }
//
// Reading never fails. A member that is missing or of the wrong type keeps its default, a bad entry of a list is
// dropped, and the record counts as damaged. Writing changes nothing.
class RecordFields {
public:
    // The bound of levels and counters, far enough from the end of int to calculate with.
    static constexpr int MAX_COUNT = 1'000'000;

    virtual ~RecordFields() = default;

    // False when the member is stored but unusable.
    template <class T>
    bool Member(const char* name, T& value) {
        return !Enter(name) || TransferAndLeave(value);
    }

    template <class T>
    void Member(const char* name, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        Member(name, value);
        Limit(value, min, max);
    }

    // A member that says what an entry is about; without it the entry is dropped.
    template <class T>
    void Key(const char* name, T& value) {
        if (!Enter(name) || !TransferAndLeave(value)) keyLost = true;
    }

    // A list whose entries are known by their place: a bad one takes its default, so that the others do not shift.
    template <class T>
    void Positional(const char* name, std::vector<T>& values) {
        if (!Enter(name)) return;
        TransferList(values, true);
        Leave();
    }

    // False when a record being read breaks the rule, which makes it damaged; the caller then puts a safe value in
    // its place. A record being written obeys every rule.
    bool Obeys(bool rule) { return !IsReading() || Expect(rule); }

    template <class T>
    void Limit(T& value, T min, T max) {
        if (!Obeys(value >= min && value <= max)) value = std::clamp(value, min, max);
    }

    template <class T>
    requires requires(T& record, RecordFields& fields) { record.Members(fields); }
    bool Transfer(T& record) {
        if (!Expect(BeginObject())) return false;
        const bool outerKeyLost = std::exchange(keyLost, false);
        record.Members(*this);
        return !std::exchange(keyLost, outerKeyLost);
    }

    bool IsDamaged() const { return damaged; }

protected:
    bool Expect(bool condition) {
        damaged |= !condition;
        return condition;
    }

    virtual bool IsReading() const = 0;
    // These go into a member or an entry, and Leave comes back out.
    virtual bool Enter(const char* name) = 0;
    virtual void Enter(std::size_t place) = 0;
    virtual void Leave() = 0;
    // These act on the value gone into, and are false when it is of another type.
    virtual bool BeginObject() = 0;
    virtual bool BeginList(std::size_t& size) = 0;
    virtual bool Transfer(bool& value) = 0;
    virtual bool Transfer(int& value) = 0;
    virtual bool Transfer(float& value) = 0;
    virtual bool Transfer(std::string& value) = 0;

private:
    template <class T>
    bool TransferAndLeave(T& value) {
        const bool usable = Expect(Transfer(value));
        Leave();
        return usable;
    }

    template <class E>
    requires std::is_enum_v<E>
    bool Transfer(E& value) {
        int number = static_cast<int>(value);
        if (!Transfer(number) || number < 0 || number >= static_cast<int>(ENUM_COUNT<E>)) return false;
        value = static_cast<E>(number);
        return true;
    }

    template <class T>
    bool Transfer(std::vector<T>& values) {
        return TransferList(values, false);
    }

    template <class T, std::size_t N>
    bool Transfer(std::array<T, N>& values) {
        std::size_t size = N;
        if (!BeginList(size)) return false;
        for (std::size_t place = 0; place < std::min(size, N); ++place) {
            Enter(place);
            TransferAndLeave(values[place]);
        }
        return size == N;
    }

    template <class T>
    bool TransferList(std::vector<T>& values, bool keepPlaces) {
        std::size_t size = values.size();
        if (!Expect(BeginList(size))) return false;
        if (IsReading()) values.clear();
        for (std::size_t place = 0; place < size; ++place) {
            Enter(place);
            const bool usable = TransferAndLeave(IsReading() ? values.emplace_back() : values[place]);
            if (!Obeys(usable) && !keepPlaces) values.pop_back();
        }
        return true;
    }

    bool damaged = false;
    bool keyLost = false;
};

// A record under a key of the preference store.
namespace Record {

enum class Form { Clear, Encrypted };
using Visit = std::function<void(RecordFields&)>;

void SaveVisited(std::string_view key, Form form, const Visit& visit);
bool LoadVisited(std::string_view key, Form form, const Visit& visit);

template <class T>
void Save(std::string_view key, T&& record, Form form) {
    SaveVisited(key, form, [&](RecordFields& fields) { fields.Transfer(record); });
}

// Reads the stored members over those of `record`. False, with `record` untouched, when the key is missing or its
// text cannot be read at all. A damaged text is first set aside, and what could be read is stored in its place.
template <class T>
bool Load(std::string_view key, T& record, Form form) {
    return LoadVisited(key, form, [&](RecordFields& fields) { fields.Transfer(record); });
}

// For people to read: each member's name and value, in their stored order.
using Listing = std::vector<std::pair<std::string, std::string>>;
Listing ListVisited(const Visit& visit);

template <class T>
Listing List(T& record) {
    return ListVisited([&](RecordFields& fields) { fields.Transfer(record); });
}

}  // namespace Record
