/*
 * Looks up clips by name and takes their length from the WAV header, so that no samples need
 * loading. The length doubles as the test of whether a clip exists.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <memory>

#include "engine/assets/data_node.h"
#include "engine/platform/device.h"

namespace {

// Places in the plain 44-byte WAV header that the sound generator writes.
constexpr int BYTE_RATE_OFFSET = 28;
constexpr int DATA_SIZE_OFFSET = 40;

std::string ClipFolder() { return Device::ProgramFolder() + "../audio/"; }

float ReadLength(const std::string& file) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    if (!stream) return 0;
    const auto numberAt = [&](int offset) {
        SDL_RWseek(stream.get(), offset, RW_SEEK_SET);
        return static_cast<float>(SDL_ReadLE32(stream.get()));
    };
    const float byteRate = numberAt(BYTE_RATE_OFFSET);
    // Bytes of sound divided by bytes per second: 352800 at 176400 gives 2 seconds. A rate of 0
    // would divide by zero, so it gives the length 0.
    return byteRate > 0 ? numberAt(DATA_SIZE_OFFSET) / byteRate : 0;
}

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
    AudioClip clip;
    clip.name = name;
    clip.length = ReadLength(clip.File());
    // A missing file, a zero rate and an empty clip all have the length 0 and come back as none.
    return clip.length > 0 ? clip : AudioClip();
}

std::string AudioClip::File() const {
    // Worked out once, at the first call.
    static const std::string FOLDER = ClipFolder();
    return FOLDER + name + ".wav";
}

void ReadField(const DataNode& node, AudioClip& value, Object* /*owner*/) {
    value = node.IsScalar() ? AudioClip::Find(node.text) : AudioClip();
    if (!value && !node.IsNull()) node.Expected("the name of a clip in the audio folder");
}
