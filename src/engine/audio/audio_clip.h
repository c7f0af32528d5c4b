#pragma once

#include <string>
#include <string_view>

class Object;
struct DataNode;

// A sound of the build's audio folder, or none. Its samples are not read until it is first played.
class AudioClip {
public:
    // None when there is no such sound.
    static AudioClip Find(std::string_view name);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    std::string File() const;
    // In seconds.
    float Length() const { return length; }

private:
    std::string name;
    float length = 0;
};

// A clip's name, or ~ for none.
void ReadField(const DataNode& node, AudioClip& value, Object* owner);
