/*
 * Scans a stored JSON text into a tree of offsets, and later writes a record back through that
 * tree so that untouched and unknown parts come out as they were stored. The constructor builds
 * the tree, and the marks for what was read or is unknown are set through Root(). Settle then
 * decides which values need their stored text, and Write follows that decision; before Settle
 * nothing is needed and Write gives a plain dump. The scan checks no syntax and relies on valid
 * JSON.
 */
#include "save/stored_text.h"

#include <algorithm>
#include <cstring>

namespace {

// Stands both for "no match" and for a list whose room has no limit.
constexpr std::size_t NONE = static_cast<std::size_t>(-1);
// Records are a few levels deep; below this a value is kept, or not, as a whole.
constexpr int DEEPEST = 16;

// strchr also finds the zero that ends its own list, so a zero character in the text has to be
// ruled out separately or it would count as space.
std::size_t SkipSpace(const std::string& text, std::size_t place) {
    while (place < text.size() && std::strchr(" \t\n\r", text[place]) && text[place] != '\0') ++place;
    return place;
}

std::size_t SkipString(const std::string& text, std::size_t place) {
    for (++place; place < text.size() && text[place] != '"'; ++place) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        if (text[place] == '\\') ++place;
    }
    return place + 1;
}

// Without recursion, since a value that nothing reads may be nested as deep as the text is long.
std::size_t SkipValue(const std::string& text, std::size_t place) {
    if (text[place] == '"') return SkipString(text, place);
    if (text[place] != '{' && text[place] != '[') {
        while (place < text.size() && !std::strchr(",]} \t\n\r", text[place])) ++place;
        return place;
    }
    // One counter serves both kinds of bracket, since they pair up in valid JSON. Strings are
    // passed whole, so in ["]"] the inner bracket does not count and the value ends at the last
    // one.
    int depth = 0;
    do {
        if (text[place] == '"') {
            place = SkipString(text, place);
            continue;
        }
        if (text[place] == '{' || text[place] == '[') ++depth;
        if (text[place] == '}' || text[place] == ']') --depth;
        ++place;
    } while (depth > 0 && place < text.size());
    return place;
}

std::size_t Scan(const std::string& text, std::size_t place, StoredValue& value, int depth) {
    value.begin = place;
    // At the limit a container gets neither a flag nor children, so it is later compared and
    // copied as one piece. The root has depth 0, so containers are opened at depths 0 to 15.
    if (depth >= DEEPEST || (text[place] != '{' && text[place] != '[')) {
        value.end = SkipValue(text, place);
        return value.end;
    }
    value.isObject = text[place] == '{';
    value.isList = !value.isObject;
    const char close = value.isObject ? '}' : ']';
    place = SkipSpace(text, place + 1);
    while (place < text.size() && text[place] != close) {
        StoredValue& child = value.children.emplace_back();
        if (value.isObject) {
            child.nameBegin = place;
            place = child.nameEnd = SkipString(text, place);
            const std::string_view name(text.data() + child.nameBegin, child.nameEnd - child.nameBegin);
            // Cutting off the quotes is enough for a plain name; one with an escape has to be
            // decoded, or it would not equal the name in the record.
            child.name = name.find('\\') == std::string_view::npos ? std::string(name.substr(1, name.size() - 2))
                                                                   : nlohmann::json::parse(name).get<std::string>();
            place = SkipSpace(text, SkipSpace(text, place) + 1);
        }
        place = SkipSpace(text, Scan(text, place, child, depth + 1));
        if (place < text.size() && text[place] == ',') place = SkipSpace(text, place + 1);
    }
    value.end = place + 1;
    return value.end;
}

// The replace handler puts a substitute character for invalid UTF-8, where the default one would
// throw.
std::string Dump(const RecordJson& value) { return value.dump(-1, ' ', false, RecordJson::error_handler_t::replace); }

// With a key name only that member is compared: an entry with key 3 is still the same entry after
// its other members changed. Without one the whole value must be equal, so an entry changed in
// play counts as new.
bool IsEntry(const RecordJson& entry, const StoredValue& stored) {
    if (stored.keyName.empty()) return stored.read && *stored.read == entry;
    const StoredValue* key = stored.Member(stored.keyName);
    if (!key || !key->read || !entry.is_object()) return false;
    const auto member = entry.find(stored.keyName);
    return member != entry.end() && *key->read == *member;
}

// For each entry of `list`, the place of the stored entry that it is, or NONE.
std::vector<std::size_t> Match(const RecordJson& list, const StoredValue& stored) {
    std::vector<std::size_t> matches(list.size(), NONE);
    const std::size_t count = stored.children.size();
    std::vector<bool> taken(count);
    // Entries mostly keep their order, so the search begins behind the last one found.
    std::size_t next = 0;
    for (std::size_t place = 0; place < list.size(); ++place) {
        if (stored.positional) {
            if (place < count && stored.children[place].known) matches[place] = place;
            continue;
        }
        for (std::size_t step = 0; step < count; ++step) {
            // With A, B, C stored and B, C in the list, B is found at the second step and C at the
            // first. The modulo wraps round for entries that moved, and `taken` gives two equal
            // entries a stored one each.
            const std::size_t candidate = (next + step) % count;
            if (taken[candidate] || !stored.children[candidate].known) continue;
            if (!IsEntry(list[place], stored.children[candidate])) continue;
            taken[candidate] = true;
            matches[place] = candidate;
            next = candidate + 1;
            break;
        }
    }
    return matches;
}

bool IsKeptAway(const StoredValue& child) { return !child.known && child.unknown; }

bool SettleValue(const RecordJson& loaded, StoredValue& stored, const std::string& text) {
    // A value replaced between reading and the start of play gets no `loaded` here, so its old
    // text is not brought back.
    if (stored.unknown || (stored.read && *stored.read == loaded)) stored.loaded = loaded;
    // Stored text matters where a dump would differ: 0.10 is read as 0.1 and dumped as 0.1, so it
    // is needed.
    bool needed =
        stored.loaded && Dump(loaded) != std::string_view(text).substr(stored.begin, stored.end - stored.begin);
    if (loaded.is_object() && stored.isObject) {
        for (StoredValue& child : stored.children) {
            const auto member = loaded.find(child.name);
            if (!child.known) {
                needed |= member == loaded.end();
            } else if (member != loaded.end()) {
                // `|=` runs its right side even when `needed` is true already; a short-circuiting
                // || would leave later children unsettled.
                needed |= SettleValue(*member, child, text);
            }
        }
    } else if (loaded.is_array() && stored.isList) {
        const std::vector<std::size_t> matches = Match(loaded, stored);
        for (std::size_t place = 0; place < matches.size(); ++place) {
            if (matches[place] != NONE) needed |= SettleValue(loaded[place], stored.children[matches[place]], text);
        }
        needed |= std::ranges::any_of(stored.children, IsKeptAway);
    }
    stored.needed = needed;
    return needed;
}

}  // namespace

const StoredValue* StoredValue::Member(const std::string& name) const {
    // Searched from the end, so of two members with the same name the last one counts.
    const auto last = std::ranges::find(children.rbegin(), children.rend(), name, &StoredValue::name);
    return last == children.rend() ? nullptr : &*last;
}

StoredValue* StoredValue::Member(const std::string& name) {
    return const_cast<StoredValue*>(std::as_const(*this).Member(name));
}

StoredText::StoredText(std::string text) : text(std::move(text)) {
    std::size_t start = SkipSpace(this->text, 0);
    // The parser passes over a byte-order mark.
    if (this->text.compare(start, 3, "\xEF\xBB\xBF") == 0) start = SkipSpace(this->text, start + 3);
    Scan(this->text, start, root, 0);
    root.known = true;
}

bool StoredText::Settle(const RecordJson& loaded) { return SettleValue(loaded, root, text); }

std::string StoredText::Write(const RecordJson& written) const {
    std::string out;
    out.reserve(text.size() + 64);
    Write(written, &root, NONE, out);
    return out;
}

std::string StoredText::Text(const StoredValue& value) const {
    return text.substr(value.begin, value.end - value.begin);
}

std::string StoredText::Name(const StoredValue& value) const {
    return text.substr(value.nameBegin, value.nameEnd - value.nameBegin);
}

void StoredText::Write(const RecordJson& written, const StoredValue* stored, std::size_t room, std::string& out) const {
    if (!stored || !stored->needed) {
        out += Dump(written);
    } else if (stored->loaded && *stored->loaded == written) {
        // Brings back everything inside as well, unknown parts included, so nothing below is
        // visited.
        out += Text(*stored);
    } else if (written.is_object() && stored->isObject) {
        out += '{';
        for (const auto& [name, value] : written.items()) {
            if (out.back() != '{') out += ',';
            out += Dump(name);
            out += ':';
            const StoredValue* member = stored->Member(name);
            std::size_t memberRoom = NONE;
            if (member && !member->roomName.empty()) {
                const auto count = written.find(member->roomName);
                // The limit is taken from the record being written, not from the stored one, and a
                // negative count means no room.
                if (count != written.end() && count->is_number()) memberRoom = std::max(count->get<int>(), 0);
            }
            Write(value, member, memberRoom, out);
        }
        for (const StoredValue& member : stored->children) {
            if (member.known || written.contains(member.name)) continue;
            if (out.back() != '{') out += ',';
            out += Name(member);
            out += ':';
            out += Text(member);
        }
        out += '}';
    } else if (written.is_array() && stored->isList) {
        WriteList(written, *stored, room, out);
    } else {
        out += Dump(written);
    }
}

// An entry kept away from play goes after the entry that it followed when stored, or first when that is gone. Those
// that follow the last place of a list known by places go only behind that place.
void StoredText::WriteList(const RecordJson& written, const StoredValue& stored, std::size_t room,
                           std::string& out) const {
    const std::vector<std::size_t> matches = Match(written, stored);
    std::vector<std::size_t> writtenPlace(stored.children.size(), NONE);
    for (std::size_t place = 0; place < matches.size(); ++place) {
        if (matches[place] != NONE) writtenPlace[matches[place]] = place;
    }
    // Room 5 with 3 written leaves 2. The min holds room 3 with 4 written at 0, where the unsigned
    // difference would wrap round.
    std::size_t spare = room == NONE ? NONE : room - std::min(room, written.size());
    std::vector<std::vector<const StoredValue*>> after(written.size() + 1);
    std::size_t anchor = 0;
    for (std::size_t place = 0; place < stored.children.size(); ++place) {
        const StoredValue& child = stored.children[place];
        // An entry that play dropped leaves the anchor alone, so a kept one follows the nearest
        // earlier entry still written. With A, X, B stored and X kept away, dropping A gives X, B.
        if (writtenPlace[place] != NONE) anchor = writtenPlace[place] + 1;
        if (!IsKeptAway(child) || spare == 0) continue;
        if (stored.positional) {
            const auto first = std::ranges::find_if(stored.children, IsKeptAway) - stored.children.begin();
            // With places 0 and 1 known and 2 and 3 kept away, `first` is 2: two written entries
            // bring both back, while one or three bring back none, since a kept entry would then
            // stand at another place.
            if (std::cmp_not_equal(written.size(), first)) continue;
            anchor = written.size();
        }
        if (spare != NONE) --spare;
        after[anchor].push_back(&child);
    }

    out += '[';
    const auto writeKept = [&](std::size_t anchorPlace) {
        for (const StoredValue* child : after[anchorPlace]) {
            if (out.back() != '[') out += ',';
            out += Text(*child);
        }
    };
    writeKept(0);
    for (std::size_t place = 0; place < written.size(); ++place) {
        if (out.back() != '[') out += ',';
        Write(written[place], matches[place] == NONE ? nullptr : &stored.children[matches[place]], NONE, out);
        writeKept(place + 1);
    }
    out += ']';
}
