/*
 * Linear searches by value or by one member of an entry.
 */
#pragma once

#include <algorithm>
#include <vector>

// Lookups in the short lists of the records, where the first match counts.

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// The pointer leads into the list itself, so an entry added or removed later can leave it
// dangling.
template <class Entry, class Key>
Entry* FindEntry(std::vector<Entry>& list, Key Entry::*member, Key key) {
    const auto entry = std::ranges::find(list, key, member);
    return entry == list.end() ? nullptr : &*entry;
}

// A new entry goes to the back with its other members at their defaults.
template <class Entry, class Key>
Entry& FindOrAddEntry(std::vector<Entry>& list, Key Entry::*member, Key key) {
    if (Entry* entry = FindEntry(list, member, key)) return *entry;
    Entry& added = list.emplace_back();
    added.*member = key;
    return added;
}
