#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/platform/temp_folder.h"
#include "soak/ledger.h"
#include "soak/process.h"
#include "soak/rounds.h"

namespace {

// Twelve rounds in a row meet every stage with each of ads and leaderboard working and failing.
void BreakServices(Round& round) {
    constexpr const char* FAILURES[] = {"0", "2", "1000000"};
    const int services = round.number / 3;
    std::vector<std::string> settings{"ads.loggerType=All"};
    if (services % 2 == 1) {
        for (const char* key : {"failDirect.loads", "failDirect.shows", "failMediated.loads", "failMediated.shows"}) {
            settings.push_back(std::string("ads.") + key + "=" + round.random.Pick(FAILURES));
        }
    }
    if (services / 2 % 2 == 1) settings.emplace_back("leaderboardUrl=http://127.0.0.1:1");
    Settings::Load(App::DataFolder({}) + "/settings.yaml", settings);
}

// Two sittings on one save, the second on the same day or a later one.
void PlayTwice(Round& round, bool waitsForThreads) {
    const TempFolder save;
    for (const bool isFirst : {true, false}) {
        DriverOptions options = round.Options(save.Path(), isFirst ? 0 : round.random.Range(0, 3));
        options.waitsForThreads = waitsForThreads;
        if (isFirst) options.prepare = round.Preparation();
        Process([&] {
            BreakServices(round);
            Driver driver(options);
            AwaitHome(driver);
            Ledger ledger;
            const Prefs::Watch watch([&](const Prefs::Values& /*values*/) { ledger.Audit(); });
            Roam(driver, round.actions / 2, round.random);
            ledger.Audit();
        }).Finish();
    }
}

}  // namespace

void MonkeyRound(Round& round) { PlayTwice(round, true); }

// Waiting for the other threads before each frame would order what they do, and hide their races.
void ThreadRound(Round& round) { PlayTwice(round, false); }
