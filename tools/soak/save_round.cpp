/*
 * Damages a few values of a played save, starts the game on the result and demands that it still
 * reaches the home screen and a battle without game code throwing. The undamaged save is built
 * once for a stage and kept in memory, and a round changes a copy of its values. Both the building
 * and the test run inside a Process; what was built comes back through the prefs file.
 */
#include <fmt/core.h>

#include "config/blessing_data_so.h"
#include "config/vip_data_so.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/faults.h"
#include "playtest/monkey.h"
#include "save/encrypt_utils.h"
#include "soak/mutation.h"
#include "soak/process.h"
#include "soak/rounds.h"

namespace {

// A save that has been played, with a value under every key. Made once for each stage.
const PrefsFile::Values& SoundSave(Stage stage) {
    // A std::map keeps its elements in place, so references handed out earlier stay valid when
    // another stage is added.
    static std::map<Stage, PrefsFile::Values> saves;
    if (saves.contains(stage)) return saves[stage];
    const TempFolder save;
    Process([&] {
        Round round{.number = static_cast<int>(stage), .random = RandomGenerator(1)};
        DriverOptions options = round.Options(save.Path());
        options.prepare = round.Preparation();
        Driver driver(options);
        AwaitHome(driver);
        Monkey(driver).Play(stage == Stage::Fresh ? 0 : 300);
        SOContainer::GetSO<VipDataSO>()->WatchAds();
        SOContainer::GetBlessing(BlessingType::CashObtain)->ActiveByAutoBlessing();
    }).Finish();
    return saves[stage] = StoredValues(save.Path());
}

// An encrypted value is mostly changed under its cipher, since a scratch on the outside only makes it unreadable.
std::string MutatedValue(const std::string& key, const std::string& value, RandomGenerator& random) {
    const std::optional<std::string> plain = EncryptUtils::Decrypt(value);
    // Four times in five the plain text is changed and encrypted again, so that the damage gets
    // past decryption to the code that uses the value.
    const bool isInside = plain && random.Range(0, 5) > 0;
    const std::string mutated = Mutated(isInside ? *plain : value, random);
    Tally::Add(plain ? "encrypted values" : "records");
    fmt::print(stderr, "{} = {}\n", key, mutated);
    return isInside ? EncryptUtils::Encrypt(mutated) : mutated;
}

void WriteMutatedSave(const PrefsFile::Values& sound, RandomGenerator& random, const std::filesystem::path& folder) {
    PrefsFile::Changes values(sound.begin(), sound.end());
    // The longer a value, the more there is in it to get wrong.
    std::vector<std::string> keys;
    // A value of 20 bytes enters its key once, one of 950 bytes ten times.
    for (const auto& [key, value] : sound) keys.insert(keys.end(), 1 + value.size() / 100, key);
    // One to four changes. A key can come up twice, and the second change then works on the result
    // of the first.
    for (int count = random.Range(1, 5); count > 0; --count) {
        const std::string& key = random.Pick(keys);
        if (random.Range(0, 30) == 0) {
            values[key].reset();
        } else {
            values[key] = MutatedValue(key, values[key].value_or(""), random);
        }
    }
    PrefsFile(folder).Write(values);
}

}  // namespace

void SaveRound(Round& round) {
    const PrefsFile::Values& sound = SoundSave(round.stage());
    const TempFolder save;
    Process([&] {
        WriteMutatedSave(sound, round.random, save.Path());
        // Half the rounds open the save one day later than it was made.
        DriverOptions options = round.Options(save.Path(), round.random.Range(0, 2));
        options.fps = 10;
        Driver driver(options);
        AwaitHome(driver);
        Monkey(driver).Play(4);
        StartBattle(driver);
        driver.Wait(1);
        Require(Faults::Count() == 0, "game code threw in the battle");
        Process::Succeed();
    }).Finish();
}
