#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/data_node.h"
#include "engine/core/math.h"

class Object;

struct SpriteInfo {
    // The file's path below data/art without its ending, as in "icons/gem"; country flags are "flags/<code>".
    std::string name;
    std::filesystem::path file;
    // In art units: canvas units on a screen, hundredths of a world unit on the battlefield.
    Vec2 size{0};
    // The borders that keep their size when the picture is stretched, from the drawing's data-slice attribute.
    Insets slice;
    // From data-soft="true": a glow or a shade, which gains nothing from more than one pixel to an art unit.
    bool isSoft = false;
};

// A picture, or none. Cheap to copy, and valid until the run ends.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteInfo* info) : info(info) {}

    explicit operator bool() const { return info != nullptr; }
    const SpriteInfo* operator->() const { return info; }
    const SpriteInfo& operator*() const { return *info; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* info = nullptr;
};

namespace Sprites {

// Adds every drawing below the folder. Throws DataError for one without a usable size.
void Load(const std::filesystem::path& artFolder);
// None when there is no such picture.
Sprite Find(std::string_view name);

}  // namespace Sprites

// A sprite's name, or ~ for none.
void ReadField(const DataNode& node, Sprite& value, Object* owner);
