/*
 * Damages one file in a copy of the game's data each round, and checks that the game either
 * refuses it by file and line or survives being played on it. The parent writes the damage, and a
 * child process loads and plays, so a crash ends only the child. The damage must outlast the
 * child, for its destructor puts the sound text back for the next round.
 */
#include <fmt/core.h>

#include <fstream>
#include <regex>

#include "engine/assets/data_node.h"
#include "engine/platform/temp_folder.h"
#include "playtest/auto_player.h"
#include "playtest/monkey.h"
#include "soak/mutation.h"
#include "soak/process.h"
#include "soak/rounds.h"

namespace {

namespace fs = std::filesystem;

// By how their paths begin, and as often as they are to be picked. The game never reads the sounds' recipes.
constexpr std::string_view PLACES[] = {"tables/",    "tables/",         "tables/",     "tables/", "templates/",
                                       "templates/", "templates/units", "templates/",  "scenes/", "animations/",
                                       "art/",       "settings.yaml",   "physics.yaml"};

// Paths are kept relative to the copy, to be matched with PLACES. They are sorted because a
// directory is listed in no fixed order, and the same random numbers must pick the same file.
struct DataCopy {
    DataCopy() {
        fs::copy(fs::canonical(App::DataFolder({})), folder.Path(), fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder.Path()));
        }
        std::ranges::sort(files);
    }

    // The place is drawn before the file, so a folder's share comes from its entries in PLACES,
    // four of thirteen for "tables/", and not from how many files it holds.
    std::string Pick(RandomGenerator& random) const {
        const std::string_view place = random.Pick(PLACES);
        std::vector<std::string> there = files;
        std::erase_if(there, [&](const std::string& file) { return !file.starts_with(place); });
        return random.Pick(there);
    }

    TempFolder folder;
    std::vector<std::string> files;
};

// Changes a file for as long as it lives. Of a drawing only the opening tag is checked, so that is what changes.
class Damage {
public:
    Damage(fs::path damaged, RandomGenerator& random) : file(std::move(damaged)) {
        std::getline(std::ifstream(file), sound, '\0');
        const std::size_t end = file.extension() == ".svg" ? sound.find('>') : sound.size();
        text = Mutated(sound.substr(0, end), random) + sound.substr(end);
        std::ofstream(file) << text;
    }
    ~Damage() { std::ofstream(file) << sound; }

    // The first line that differs.
    std::string Describe() const {
        const auto at = std::ranges::mismatch(text, sound).in1;
        const std::size_t start = text.substr(0, at - text.begin()).rfind('\n') + 1;
        return fmt::format("line {}: {}", std::count(text.begin(), at, '\n') + 1,
                           text.substr(start, text.find('\n', start) - start));
    }

private:
    fs::path file;
    std::string sound;
    std::string text;
};

bool Loads(const LaunchOptions& launch) {
    try {
        App::LoadData(launch);
        return true;
    } catch (const DataError& error) {
        const std::string message = error.what();
        std::smatch place;
        Require(std::regex_search(message, place, std::regex("^([^:]+):[1-9][0-9]*: ")) &&
                    fs::exists(fs::path(launch.dataDir) / place.str(1)),
                "refused without file and line: " + message);
        return false;
    }
}

// Data that loads may still make a game that cannot be played, but not one that crashes or hangs.
void Play(const DriverOptions& options) {
    Driver driver(options);
    try {
        AwaitHome(driver);
        Monkey(driver).Play(10);
        StartBattle(driver);
        AutoPlayer(driver).Play(5);
        Tally::Add("loaded and played");
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        Tally::Add("loaded but could not be played");
    }
    Process::Succeed();
}

}  // namespace

void DataRound(Round& round) {
    static const DataCopy data;
    const TempFolder save;
    const std::string file = data.Pick(round.random);
    const Damage damage(data.folder.Path() / file, round.random);
    Process([&] {
        fmt::print(stderr, "{}, {}\n", file, damage.Describe());
        DriverOptions options = round.Options(save.Path());
        options.launch.dataDir = data.folder.Path();
        options.fps = 10;
        options.prepare = round.Preparation();
        Loads(options.launch) ? Play(options) : Tally::Add("refused");
    }).Finish();
}
