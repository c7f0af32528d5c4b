#include "save/record.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/platform/prefs.h"
#include "save/damaged_value.h"
#include "save/local_storage_utils.h"

namespace {

constexpr float LARGEST_FLOAT = std::numeric_limits<float>::max();

// With float as its number type it writes 0.1f as 0.1.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Adds the members of `stored` that `written` lacks, also inside its objects and the entries of its lists, and tells
// whether there were any. An entry of a list is known by its first member, which says what the entry is about.
bool AddUnknown(Json& written, const Json& stored) {
    bool added = false;
    if (written.is_object() && stored.is_object()) {
        for (const auto& [name, value] : stored.items()) {
            const auto member = written.find(name);
            if (member == written.end()) {
                written[name] = value;
                added = true;
            } else {
                added |= AddUnknown(member.value(), value);
            }
        }
    } else if (written.is_array() && stored.is_array()) {
        const auto sameKey = [](const Json& one, const Json& other) {
            return one.is_object() && other.is_object() && !one.empty() && !other.empty() &&
                   one.begin().key() == other.begin().key() && one.begin().value() == other.begin().value();
        };
        std::vector<bool> taken(stored.size());
        for (Json& entry : written) {
            for (std::size_t place = 0; place < stored.size(); ++place) {
                if (taken[place] || !sameKey(entry, stored[place])) continue;
                taken[place] = true;
                added |= AddUnknown(entry, stored[place]);
                break;
            }
        }
    }
    return added;
}

// What another build stored, when it holds members that this one does not know.
std::optional<Json> Foreign(const std::string& text, const Json& written) {
    Json stored = Json::parse(text, nullptr, false);
    Json merged = written;
    if (!AddUnknown(merged, stored)) return std::nullopt;
    return stored;
}

// What another build stored that this one does not know, so that moving between builds loses nothing. It is found
// again whenever the stored text is not the one last written here.
struct KeptMembers {
    std::string text;
    std::optional<Json> foreign;
};
using AllKeptMembers = std::map<std::string, KeptMembers, std::less<>>;

class RecordWriter : public RecordFields {
public:
    const Json& Root() const { return root; }
    void AddUnknown(const Json& stored) { ::AddUnknown(root, stored); }
    std::string Text() const { return root.dump(-1, ' ', false, Json::error_handler_t::replace); }

    Record::Listing Listing() const {
        Record::Listing members;
        for (const auto& member : root.items()) {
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
        path.push_back(&(*path.back())[name]);
        return true;
    }
    void Enter(std::size_t place) override { path.push_back(&(*path.back())[place]); }
    void Leave() override { path.pop_back(); }

    bool BeginObject() override {
        // An ordered map that outgrows its room copies all that it holds, lists included.
        constexpr std::size_t ROOM_IN_RECORD = 32, ROOM_IN_ROW = 4;
        Json::object_t members;
        members.reserve(path.size() == 1 ? ROOM_IN_RECORD : ROOM_IN_ROW);
        return Put(std::move(members));
    }
    bool BeginList(std::size_t& /*size*/) override { return Put(Json::value_t::array); }
    bool Transfer(bool& value) override { return Put(value); }
    bool Transfer(int& value) override { return Put(value); }
    bool Transfer(std::string& value) override { return Put(value); }
    // JSON has no infinity, and a balance that overflowed must not come back as nothing.
    bool Transfer(float& value) override {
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
    explicit RecordReader(const std::string& text) : root(nlohmann::json::parse(text, nullptr, false)) {}

    bool IsReadable() const { return root.is_object(); }

private:
    const nlohmann::json& Here() const { return *path.back(); }

    bool IsReading() const override { return true; }
    bool Enter(const char* name) override {
        const auto member = Here().find(name);
        if (!Expect(member != Here().end())) return false;
        path.push_back(&*member);
        return true;
    }
    void Enter(std::size_t place) override { path.push_back(&Here()[place]); }
    void Leave() override { path.pop_back(); }

    bool BeginObject() override { return Here().is_object(); }
    bool BeginList(std::size_t& size) override {
        size = Here().size();
        return Here().is_array();
    }
    bool Transfer(bool& value) override { return Take(value, Here().is_boolean()); }
    bool Transfer(std::string& value) override { return Take(value, Here().is_string()); }
    bool Transfer(int& value) override {
        const double number = Number();
        return Take(value, number == std::floor(number) && number >= std::numeric_limits<int>::min() &&
                               number <= std::numeric_limits<int>::max());
    }
    bool Transfer(float& value) override {
        // The largest float's shortest text lies a little above it.
        const double number = Number();
        if (!(std::abs(number) < LARGEST_FLOAT * (1 + 2e-8))) return false;
        value = static_cast<float>(std::clamp<double>(number, -LARGEST_FLOAT, LARGEST_FLOAT));
        return true;
    }

    double Number() const { return Here().is_number() ? Here().get<double>() : std::nan(""); }

    template <class T>
    bool Take(T& value, bool fits) const {
        if (fits) Here().get_to(value);
        return fits;
    }

    nlohmann::json root;
    std::vector<const nlohmann::json*> path{&root};
};

// `readText` is what was read of a damaged text that has been set aside.
void Store(std::string_view key, Record::Form form, const Record::Visit& visit, const std::string* readText) {
    RecordWriter writer;
    visit(writer);

    auto& allKept = RunState<AllKeptMembers>();
    auto kept = allKept.find(key);
    if (kept == allKept.end()) kept = allKept.try_emplace(std::string(key)).first;
    const std::optional<std::string> stored = Prefs::Get(key);
    if (readText) {
        kept->second.foreign = Foreign(*readText, writer.Root());
    } else if (!stored) {
        kept->second.foreign.reset();
    } else if (*stored != kept->second.text) {
        const std::string text = form == Record::Form::Encrypted ? LocalStorageUtils::GetString(key) : *stored;
        kept->second.foreign = Foreign(text, writer.Root());
    }
    if (kept->second.foreign) writer.AddUnknown(*kept->second.foreign);

    if (form == Record::Form::Encrypted) {
        LocalStorageUtils::SetString(key, writer.Text());
    } else {
        Prefs::Set(key, writer.Text());
    }
    kept->second.text = Prefs::Get(key).value_or("");
}

}  // namespace

void Record::SaveVisited(std::string_view key, Form form, const Visit& visit) { Store(key, form, visit, nullptr); }

bool Record::LoadVisited(std::string_view key, Form form, const Visit& visit) {
    const std::optional<std::string> stored = Prefs::Get(key);
    if (!stored) return false;

    const std::string text = form == Form::Encrypted ? LocalStorageUtils::GetString(key) : *stored;
    RecordReader reader(text);
    if (!reader.IsReadable()) {
        SetAsideDamagedValue(key);
        return false;
    }
    visit(reader);
    if (reader.IsDamaged()) {
        SetAsideDamagedValue(key);
        Store(key, form, visit, &text);
    }
    return true;
}

Record::Listing Record::ListVisited(const Visit& visit) {
    RecordWriter writer;
    visit(writer);
    return writer.Listing();
}
