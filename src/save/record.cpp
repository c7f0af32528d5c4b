/*
 * Moves records between memory and the preference store by letting a visit name the members to a
 * writer or a reader. Loading parses the text, fills the record, then writes the record out again
 * in memory to learn what the text holds beyond it. That surplus is kept by key for the run, and
 * saving merges it back in. A damaged record is set aside and stored afresh during the load
 * itself.
 */
#include "save/record.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/platform/prefs.h"
#include "save/damaged_value.h"
#include "save/local_storage_utils.h"
#include "save/stored_text.h"

namespace {

constexpr float LARGEST_FLOAT = std::numeric_limits<float>::max();

using Json = RecordJson;

// What was stored under a key, as far as this build does not hold it in the record. It belongs to the stored text
// it came from, so that a record deleted or written by anyone else begins afresh.
struct Kept {
    // The value just as the store holds it, still enciphered for an encrypted record, so that it
    // can be compared with the store directly.
    std::optional<std::string> text;
    std::optional<StoredText> stored;
};
using AllKept = std::map<std::string, Kept, std::less<>>;

class RecordWriter : public RecordFields {
public:
    const Json& Root() const { return root; }
    // Invalid UTF-8 is replaced, where the default handler would throw and lose the save.
    std::string Text() const { return root.dump(-1, ' ', false, Json::error_handler_t::replace); }

    Record::Listing Listing() const {
        Record::Listing members;
        for (const auto& member : root.items()) {
            // An indent of 0 puts every entry on its own line, and the line breaks then become
            // spaces: [1,"a"] is listed as [ 1, a ].
            std::string value = member.value().dump(0, ' ', false, Json::error_handler_t::replace);
            std::ranges::replace(value, '\n', ' ');
            std::erase(value, '"');
            members.emplace_back(member.key(), std::move(value));
        }
        return members;
    }

private:
    bool IsReading() const override { return false; }
    bool Enter(const char* name) override {
        // Creates the member when it is new. Growing an object can move its members, but it grows
        // only at its own level, after Leave has dropped the pointer to the member before.
        path.push_back(&(*path.back())[name]);
        return true;
    }
    void Enter(std::size_t place) override { path.push_back(&(*path.back())[place]); }
    void Leave() override { path.pop_back(); }

    bool BeginObject() override {
        // An ordered map that outgrows its room copies all that it holds, lists included.
        constexpr std::size_t ROOM_IN_RECORD = 32, ROOM_IN_ROW = 4;
        Json::object_t members;
        // A path of one means that nothing has been entered yet, so this is the record itself.
        members.reserve(path.size() == 1 ? ROOM_IN_RECORD : ROOM_IN_ROW);
        return Put(std::move(members));
    }
    // Leaves the size alone, so the caller walks as many entries as its own list has.
    bool BeginList(std::size_t& /*size*/) override { return Put(Json::value_t::array); }
    bool Transfer(bool& value) override { return Put(value); }
    bool Transfer(int& value) override { return Put(value); }
    bool Transfer(std::string& value) override { return Put(value); }
    // JSON has no infinity, and a balance that overflowed must not come back as nothing.
    bool Transfer(float& value) override {
        // NaN is replaced first, because clamp cannot order it.
        return Put(std::isnan(value) ? 0.0f : std::clamp(value, -LARGEST_FLOAT, LARGEST_FLOAT));
    }

    bool Put(Json value) {
        *path.back() = std::move(value);
        return true;
    }

    Json root;
    std::vector<Json*> path{&root};
};

class RecordReader : public RecordFields {
public:
    // With exceptions off, broken text gives a discarded value, which is no object and so counts
    // as unreadable, like a list or a bare number.
    explicit RecordReader(const std::string& text) : root(nlohmann::json::parse(text, nullptr, false)) {
        if (IsReadable()) stored.emplace(text);
        // The path points into this reader's own members, so the reader must stay where it is, and
        // must not be visited again after TakeStored.
        path.emplace_back(&root, stored ? &stored->Root() : nullptr);
    }

    bool IsReadable() const { return root.is_object(); }
    StoredText TakeStored() { return std::move(*stored); }

private:
    const nlohmann::json& Here() const { return *path.back().first; }
    StoredValue* Stored() const { return path.back().second; }

    bool IsReading() const override { return true; }
    bool Enter(const char* name) override {
        const auto member = Here().find(name);
        // Nothing is pushed on failure, so the caller must not call Leave.
        if (!Expect(member != Here().end())) return false;
        StoredValue* value = Stored() ? Stored()->Member(name) : nullptr;
        // Set on entering; Mark takes it back for an entry that is put aside or dropped.
        if (value) value->known = true;
        path.emplace_back(&*member, value);
        return true;
    }
    void Enter(std::size_t place) override {
        StoredValue* value = Stored() && place < Stored()->children.size() ? &Stored()->children[place] : nullptr;
        if (value) value->known = true;
        path.emplace_back(&Here()[place], value);
    }
    void Leave() override { path.pop_back(); }

    void Mark(Note note) override {
        StoredValue* value = Stored();
        if (!value) return;
        switch (note) {
            case Note::Unknown: value->unknown = true; break;
            case Note::Aside:
                // Put aside and dropped entries both lose `known`; this flag is what tells a later
                // build's entry from damage.
                value->unknown = true;
                value->known = false;
                break;
            case Note::Dropped: value->known = false; break;
            case Note::ByPlace: value->positional = true; break;
            case Note::Key:
                // The member was just entered, so the place before it on the path is the entry it
                // describes.
                if (StoredValue* entry = path[path.size() - 2].second) entry->keyName = value->name;
                break;
        }
    }
    void Room(const char* list, const char* count) override {
        if (StoredValue* value = Stored() ? Stored()->Member(list) : nullptr) value->roomName = count;
    }

    bool BeginObject() override { return Here().is_object(); }
    bool BeginList(std::size_t& size) override {
        size = Here().size();
        return Here().is_array();
    }
    bool Transfer(bool& value) override { return Take(value, Here().is_boolean()); }
    bool Transfer(std::string& value) override { return Take(value, Here().is_string()); }
    bool Transfer(int& value) override {
        // Anything but a number arrives as NaN, which is unequal to itself and fails the first
        // test. 3.0 is taken as 3, while 2.5 is refused.
        const double number = Number();
        return Take(value, number == std::floor(number) && number >= std::numeric_limits<int>::min() &&
                               number <= std::numeric_limits<int>::max());
    }
    bool Transfer(float& value) override {
        // The largest float's shortest text lies a little above it.
        const double number = Number();
        // Written as a negation so that NaN, for which every comparison is false, is refused too.
        if (!(std::abs(number) < LARGEST_FLOAT * (1 + 2e-8))) return false;
        value = static_cast<float>(std::clamp<double>(number, -LARGEST_FLOAT, LARGEST_FLOAT));
        Read(value);
        return true;
    }

    double Number() const { return Here().is_number() ? Here().get<double>() : std::nan(""); }

    template <class T>
    bool Take(T& value, bool fits) {
        if (fits) {
            Here().get_to(value);
            Read(value);
        }
        return fits;
    }

    template <class T>
    void Read(const T& value) {
        // Remembers the value that play was given, so that one left alone can be told from one
        // that changed.
        if (Stored()) Stored()->read = Json(value);
    }

    nlohmann::json root;
    std::optional<StoredText> stored;
    std::vector<std::pair<const nlohmann::json*, StoredValue*>> path;
};

void Store(std::string_view key, Record::Form form, const Record::Visit& visit) {
    RecordWriter writer;
    visit(writer);

    auto& allKept = RunState<AllKept>();
    auto kept = allKept.find(key);
    // Someone else has written or deleted the key since, so the surplus belongs to a text that is
    // gone and must not be merged into this one.
    if (kept != allKept.end() && Prefs::Get(key) != kept->second.text) {
        allKept.erase(kept);
        kept = allKept.end();
    }
    const bool keeps = kept != allKept.end();
    const std::string text = keeps ? kept->second.stored->Write(writer.Root()) : writer.Text();

    if (form == Record::Form::Encrypted) {
        LocalStorageUtils::SetString(key, text);
    } else {
        Prefs::Set(key, text);
    }
    // Read back from the store, because an encrypted record is not held there as `text`. Without
    // this the next save would see a mismatch and throw the surplus away.
    if (keeps) kept->second.text = Prefs::Get(key);
}

}  // namespace

void Record::SaveVisited(std::string_view key, Form form, const Visit& visit) { Store(key, form, visit); }

// The visit runs twice, and a third time for a damaged record, so it must be repeatable. It first
// runs after the text has proved readable, which leaves the record untouched on failure.
bool Record::LoadVisited(std::string_view key, Form form, const Visit& visit) {
    const std::optional<std::string> stored = Prefs::Get(key);
    if (!stored) return false;

    // When deciphering fails, GetString has already set the value aside and returns nothing to
    // parse; the call below then finds no key and does nothing.
    const std::string text = form == Form::Encrypted ? LocalStorageUtils::GetString(key) : *stored;
    RecordReader reader(text);
    if (!reader.IsReadable()) {
        SetAsideDamagedValue(key);
        return false;
    }
    visit(reader);

    // Shows the record as it came out of reading, with defaults and limits applied, for Settle to
    // hold against the stored text.
    RecordWriter loaded;
    visit(loaded);
    auto& allKept = RunState<AllKept>();
    // Must go even when nothing new is kept; besides, try_emplace would leave an old entry as it
    // is.
    if (const auto old = allKept.find(key); old != allKept.end()) allKept.erase(old);
    StoredText storedText = reader.TakeStored();
    if (storedText.Settle(loaded.Root())) {
        allKept.try_emplace(std::string(key), Kept{.text = stored, .stored = std::move(storedText)});
    }

    if (reader.IsDamaged()) {
        SetAsideDamagedValue(key);
        // Setting aside has deleted the key, so this makes `text` empty to match. Store then still
        // accepts the surplus and merges it into the repaired record.
        if (const auto kept = allKept.find(key); kept != allKept.end()) kept->second.text = Prefs::Get(key);
        Store(key, form, visit);
    }
    return true;
}

// Uses the writer alone, so neither the store nor the kept texts are touched.
Record::Listing Record::ListVisited(const Visit& visit) {
    RecordWriter writer;
    visit(writer);
    return writer.Listing();
}
