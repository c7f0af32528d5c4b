/*
 * Renders one sound recipe to a WAV file. The recipe is read, mixed and encoded in memory before
 * the clip is opened, so a mistake in the data leaves an existing clip untouched. The exit code is
 * 2 for wrong arguments and 1 for any reported error.
 */
#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "mixdown.h"

namespace {

// Lowest byte first, as WAV wants it: 4036 in four bytes is C4 0F 00 00. A negative sample cast to
// unsigned keeps its two's complement in the low two bytes.
void Append(std::string& bytes, std::uint32_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
}

// 16-bit stereo, with the plain 44-byte header that AudioClip reads.
std::string EncodeWav(const Stereo& mix) {
    constexpr int FRAME_SIZE = 4;
    const auto dataSize = static_cast<std::uint32_t>(mix[0].size() * FRAME_SIZE);

    std::string bytes = "RIFF";
    // Counts what follows this number: the 44 header bytes less the first 8, and the samples. 1000
    // frames give 4036.
    Append(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);  // size of this chunk
    Append(bytes, 1, 2);   // PCM
    Append(bytes, 2, 2);   // channels
    Append(bytes, SAMPLE_RATE, 4);
    Append(bytes, SAMPLE_RATE * FRAME_SIZE, 4);
    Append(bytes, FRAME_SIZE, 2);
    Append(bytes, 16, 2);  // bits per sample
    bytes += "data";
    Append(bytes, dataSize, 4);
    for (std::size_t i = 0; i < mix[0].size(); ++i) {
        // Left and right alternate within a frame. Samples must lie within -1 to 1, or the two
        // bytes would wrap; the mix's peak of 0.9 at most becomes 29490.
        for (const Samples& side : mix) Append(bytes, static_cast<std::uint32_t>(std::lrint(side[i] * 32767)), 2);
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: soundgen INSTRUMENTS.yaml RECIPE.yaml CLIP.wav\n");
        return 2;
    }
    try {
        const Recipe recipe = Recipe::Read(DataNode::Load(argv[2], argv[2]), DataNode::Load(argv[1], argv[1]));
        const std::string wav = EncodeWav(MixDown(recipe));
        std::ofstream clip(argv[3], std::ios::binary);
        // Without the flush, a failure to write the last buffered bytes would surface only in the
        // destructor, where nobody hears of it.
        if (!(clip << wav).flush()) throw std::runtime_error(fmt::format("cannot write {}", argv[3]));
    } catch (const DataError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[2], error.what());
        return 1;
    }
}
