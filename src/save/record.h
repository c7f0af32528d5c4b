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
//         fields.Table("level", level, 0, MAX_LEVEL);
//     }
//
// Reading never fails. A member that is missing or of the wrong type keeps its default, a bad entry of a list is
// dropped, and the record counts as damaged. What a later build may have added is no damage: a member this build
// does not name, an entry about a kind it lacks (an enumeration's number past its end) and a value beyond its tables
// are kept away from play and written back in their places, and a value that play leaves alone is written back in
// the very text it was stored in. Writing changes nothing.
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

    // A member that says what an entry is about; without it the entry is dropped. An entry about something that this
    // build does not know, such as a card that a later build added, is kept away from play and written back.
    template <class T>
    void Key(const char* name, T& value) {
        bool unknown = false;
        if (!Enter(name)) {
            keyLost = true;
            return;
        }
        Mark(Note::Key);
        if (!TransferAndLeave(value, &unknown)) keyLost = true;
        keyUnknown |= unknown;
    }

    // A list whose entries are known by their place: a bad one takes its default, so that the others do not shift.
    // Those from `known` on are a later build's, such as the levels of chapters that this one lacks: they are kept
    // away from play and written back behind the others.
    template <class T>
    void Positional(const char* name, std::vector<T>& values, std::size_t known = static_cast<std::size_t>(-1)) {
        if (!Enter(name)) return;
        Mark(Note::ByPlace);
        TransferList(values, true, known);
        Leave();
    }

    // A member that this build's tables bound, such as a chapter. Above `highest` it is what a later build added:
    // play sees `highest`, and the stored value is written back for as long as play leaves it there. Below `lowest`
    // it is damage.
    template <class T>
    void Table(const char* name, T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        Member(name, value);
        Known(name, value, lowest, highest);
    }

    // The same for a member already read, or for one place of it.
    template <class T>
    void Known(const char* name, T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        if (!IsReading() || value <= highest) return Limit(value, lowest, highest);
        value = highest;
        if (!Enter(name)) return;
        Mark(Note::Unknown);
        Leave();
    }

    template <class T, std::size_t N>
    void Known(const char* name, std::array<T, N>& values, std::size_t place, T lowest, T highest) {
        if (!IsReading() || values[place] <= highest) return Limit(values[place], lowest, highest);
        values[place] = highest;
        if (!Enter(name)) return;
        Enter(place);
        Mark(Note::Unknown);
        Leave();
        Leave();
    }

    // The entries of the list, together with those kept away from play, are at most the number in the other member:
    // when play fills the room, the kept ones give way.
    virtual void Room(const char* /*list*/, const char* /*count*/) {}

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
        const bool outerKeyUnknown = std::exchange(keyUnknown, false);
        record.Members(*this);
        unknownHere = std::exchange(keyUnknown, outerKeyUnknown);
        return !std::exchange(keyLost, outerKeyLost);
    }

    bool IsDamaged() const { return damaged; }

protected:
    bool Expect(bool condition) {
        damaged |= !condition;
        return condition;
    }

    enum class Note {
        // The value gone into is beyond this build's tables, and is written back while play leaves it.
        Unknown,
        // The entry gone into is kept away from play and written back in its place.
        Aside,
        // The entry gone into is damage, and goes.
        Dropped,
        // The entries of the list gone into are known by their place.
        ByPlace,
        // The member gone into says what its entry is about.
        Key
    };
    virtual void Mark(Note /*note*/) {}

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
    // `unknown` tells whether the value is beyond this build's tables.
    template <class T>
    bool TransferHere(T& value, bool* unknown = nullptr) {
        unknownHere = false;
        const bool usable = Expect(Transfer(value));
        if (unknown) *unknown = unknownHere;
        unknownHere = false;
        return usable;
    }

    template <class T>
    bool TransferAndLeave(T& value, bool* unknown = nullptr) {
        const bool usable = TransferHere(value, unknown);
        Leave();
        return usable;
    }

    // Saves store enumerations by number and later builds add to the end, so a number past it is no damage.
    template <class E>
    requires std::is_enum_v<E>
    bool Transfer(E& value) {
        int number = static_cast<int>(value);
        if (!Transfer(number) || number < 0) return false;
        if (number >= static_cast<int>(ENUM_COUNT<E>)) {
            Mark(Note::Unknown);
            unknownHere = true;
            return true;
        }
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
        Mark(Note::ByPlace);
        for (std::size_t place = 0; place < size; ++place) {
            Enter(place);
            // Places past the end are a later build's.
            if (place < N) {
                TransferHere(values[place]);
            } else {
                Mark(Note::Aside);
            }
            Leave();
        }
        return size >= N;
    }

    template <class T>
    bool TransferList(std::vector<T>& values, bool keepPlaces, std::size_t known = static_cast<std::size_t>(-1)) {
        std::size_t size = values.size();
        if (!Expect(BeginList(size))) return false;
        if (IsReading()) values.clear();
        for (std::size_t place = 0; place < size; ++place) {
            Enter(place);
            if (IsReading() && place >= known) {
                Mark(Note::Aside);
                Leave();
                continue;
            }
            // A later build's entry is judged by its own rules, not these.
            const bool wasDamaged = damaged;
            bool unknown = false;
            const bool usable = TransferHere(IsReading() ? values.emplace_back() : values[place], &unknown);
            if (unknown) {
                Mark(Note::Unknown);
                if (!keepPlaces) {
                    damaged = wasDamaged;
                    Mark(Note::Aside);
                    values.pop_back();
                }
            } else if (!Obeys(usable) && !keepPlaces) {
                Mark(Note::Dropped);
                values.pop_back();
            }
            Leave();
        }
        return true;
    }

    bool damaged = false;
    bool keyLost = false;
    bool keyUnknown = false;
    bool unknownHere = false;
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
