#include "framework/game_util_text.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/run_state.h"

namespace GameUtil {
namespace {

// A stream of its own, so that naming a player does not change how a battle goes.
struct NameGenerator : RandomGenerator {
    NameGenerator() : RandomGenerator(Random::Cosmetic().Bits()) {}
};

}  // namespace

RandomGenerator& Random() { return RunState<NameGenerator>(); }

std::string RandomString(int length) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int i = 0; i < length; ++i) text += Random().Pick(ALPHABET);
    return text;
}

std::string GetHour_Min_Seconds(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace GameUtil
