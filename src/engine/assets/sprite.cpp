/*
 * Keeps the run's catalogue of pictures and answers lookups by name. Load walks the art folder,
 * has RootTag read the opening tag of each drawing, and stores its size, borders and softness.
 * Find looks in that catalogue first and only then tries the name as a country flag, which it adds
 * when the file exists. A Sprite is a pointer into the catalogue, so entries are added or
 * overwritten but not erased here.
 */
#include "engine/assets/sprite.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/run_state.h"

namespace {

constexpr std::string_view FLAG_PREFIX = "flags/";
constexpr Vec2 FLAG_SIZE{320, 240};
constexpr std::string_view BLANKS = " \t\r\n";

// A std::map never moves its entries, which keeps the pointers inside Sprites good while more are
// added. std::less<> lets Find search by string_view without building a string.
struct Library {
    std::map<std::string, SpriteInfo, std::less<>> sprites;
};

// The opening tag of a drawing, which is all that is read of it before it is first shown.
class RootTag {
public:
    RootTag(const std::filesystem::path& file, std::string name) : name(std::move(name)) {
        std::ifstream stream(file, std::ios::binary);
        // Each piece ends at a '>', so a declaration or comment ahead of the tag is passed over
        // while its line breaks are counted. With the tag on the second line, line becomes 2. A
        // file that does not open yields no piece and ends in the error below.
        while (std::getline(stream, text, '>')) {
            const std::size_t start = text.find("<svg");
            line += static_cast<int>(std::ranges::count(text.substr(0, start), '\n'));
            if (start == std::string::npos) continue;
            // From here on the text starts at "<svg" and lacks the closing '>'.
            text.erase(0, start);
            return;
        }
        Expected("an <svg> element");
    }

    Vec2 Size() const {
        const std::vector<float> width = Numbers("width"), height = Numbers("height");
        if (width.size() != 1 || height.size() != 1 || width[0] <= 0 || height[0] <= 0) {
            Expected("a width and a height above 0");
        }
        return {width[0], height[0]};
    }

    Insets Slice() const {
        std::vector<float> sides = Numbers("data-slice");
        // No attribute means no borders, and one number counts for all four sides. Two, three or
        // more than four are refused.
        if (sides.size() <= 1) sides = std::vector<float>(4, sides.empty() ? 0 : sides[0]);
        if (sides.size() != 4) Expected("one number or four in data-slice");
        const Insets slice{sides[0], sides[1], sides[2], sides[3]};
        const Vec2 middle = Size() - slice.Total();
        // Borders may use up the whole drawing, leaving a middle of 0, but may not overlap.
        if (middle.x < 0 || middle.y < 0) Expected("data-slice borders that fit inside the drawing");
        return slice;
    }

    bool IsSoft() const { return Attribute("data-soft") == "true"; }

private:
    std::string_view Attribute(std::string_view attribute) const {
        for (std::size_t at = text.find(attribute); at != std::string::npos; at = text.find(attribute, at + 1)) {
            const std::size_t quote = text.find_first_not_of("= ", at + attribute.size());
            // The blank in front keeps a search for "width" from stopping at "stroke-width". The
            // text starts with "<svg", so a match is never at position 0 and there is a character
            // before it to test.
            if (BLANKS.find(text[at - 1]) == std::string_view::npos || quote == std::string::npos) continue;
            // A longer name that merely begins with the wanted one has no quote here, so the
            // search goes on.
            if (text[quote] != '"' && text[quote] != '\'') continue;
            return std::string_view(text).substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1);
        }
        return {};
    }

    // Numbers are parted by blanks only: "8 4 8 4" gives four, while "8,4" is refused. A "px" is
    // dropped only at the very end, so "24px" reads as 24 but "8px 4px" fails at the first unit. A
    // missing attribute gives an empty list, which Size refuses and Slice takes as 0.
    std::vector<float> Numbers(std::string_view attribute) const {
        std::string_view rest = Attribute(attribute);
        if (rest.ends_with("px")) rest.remove_suffix(2);
        std::vector<float> numbers;
        for (std::size_t start; (start = rest.find_first_not_of(BLANKS)) != std::string_view::npos;) {
            float number = 0;
            const auto [stop, error] = std::from_chars(rest.data() + start, rest.data() + rest.size(), number);
            // from_chars also accepts "inf" and "nan", hence the test for a finite number.
            if (error != std::errc() || !std::isfinite(number) || number < 0) {
                Expected(fmt::format("plain numbers in {}", attribute));
            }
            numbers.push_back(number);
            rest.remove_prefix(stop - rest.data());
        }
        return numbers;
    }

    [[noreturn]] void Expected(std::string_view what) const {
        throw DataError(fmt::format("{}:{}: expected {}", name, line, what));
    }

    std::string name;
    std::string text;
    int line = 1;
};

// Country codes arrive over the network, so nothing but two letters may reach the path.
std::optional<SpriteInfo> FindFlag(std::string_view name) {
    if (!name.starts_with(FLAG_PREFIX)) return std::nullopt;
    const std::string code(name.substr(FLAG_PREFIX.size()));
    // "flags/fr" passes; "flags/FR" and "flags/fra" do not.
    if (code.size() != 2 || !std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;

    const std::filesystem::path file = std::filesystem::path(FLAG_FOLDER) / (code + ".png");
    // With an error code, a failed lookup counts as no flag instead of throwing.
    if (std::error_code error; !std::filesystem::exists(file, error)) return std::nullopt;
    return SpriteInfo{.name = std::string(name), .file = file, .size = FLAG_SIZE};
}

}  // namespace

void Sprites::Load(const std::filesystem::path& artFolder) {
    // A folder that cannot be opened gives an empty walk, so nothing is added and nothing is
    // thrown for it.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(artFolder, noFolder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".svg") continue;
        // A file icons/gem.svg below the folder becomes "icons/gem", with forward slashes on every
        // platform.
        const std::string name = file.lexically_relative(artFolder).replace_extension().generic_string();
        const RootTag root(file, fmt::format("art/{}.svg", name));
        // Loading a name again overwrites its entry in place, so Sprites already handed out show
        // the new values.
        RunState<Library>().sprites.insert_or_assign(name,
                                                     SpriteInfo{name, file, root.Size(), root.Slice(), root.IsSoft()});
    }
}

Sprite Sprites::Find(std::string_view name) {
    auto& sprites = RunState<Library>().sprites;
    if (const auto found = sprites.find(name); found != sprites.end()) return Sprite(&found->second);
    const std::optional<SpriteInfo> flag = FindFlag(name);
    // A flag that was found is stored, so the next lookup stays in memory. A miss is not stored
    // and asks the disk again.
    return flag ? Sprite(&sprites.emplace(name, *flag).first->second) : Sprite();
}

void ReadField(const DataNode& node, Sprite& value, Object* /*owner*/) {
    value = node.IsScalar() ? Sprites::Find(node.text) : Sprite();
    // Only a null node may end as no sprite; an unknown name, a list or a map is an error.
    if (!value && !node.IsNull()) node.Expected("the name of a sprite in the art folder");
}
