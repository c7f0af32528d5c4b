/*
 * Kills a playing game at a random moment and measures how much of its play the save lacks. The
 * child journals the time and fingerprint of each changed frame, and the parent looks up the
 * stored values there after the kill. Then it starts the game again on what is left.
 */
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/prefs.h"
#include "engine/platform/temp_folder.h"
#include "soak/ledger.h"
#include "soak/process.h"
#include "soak/rounds.h"

namespace {

constexpr int LONGEST_LIFE_MS = 700;

// A frame that changed the save, as the game handed it to the writer.
struct Frame {
    std::int64_t ms = 0;
    std::size_t fingerprint = 0;
};

// On Linux the steady clock is the same for all processes, so the parent may subtract the child's
// times from its own.
std::int64_t NowMs() { return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1); }

std::size_t Fingerprint(const Prefs::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text.append(key).append(1, '\n').append(value).append(1, '\n');
    return std::hash<std::string>()(text);
}

// The first frame in the journal is on the disk. The ledger sees every later one before the writer does.
void PlayForEver(Round& round, const DriverOptions& options, const std::filesystem::path& journalFile) {
    Driver driver(options);
    AwaitHome(driver);
    Require(Prefs::Flush(), "the save could not be written");
    Ledger ledger;
    std::ofstream journal(journalFile);
    const Prefs::Watch watch([&](const Prefs::Values& values) {
        ledger.Audit();
        // Flushed each time, because what is still in the stream's buffer dies with the process.
        journal << NowMs() << ' ' << Fingerprint(values) << '\n' << std::flush;
    });
    for (;;) Roam(driver, 1000, round.random);
}

std::vector<Frame> ReadJournal(const std::filesystem::path& file) {
    std::vector<Frame> frames;
    std::ifstream journal(file);
    for (Frame frame; journal >> frame.ms >> frame.fingerprint;) frames.push_back(frame);
    return frames;
}

// The age of the oldest change that the save lacks.
std::int64_t LostMs(const std::vector<Frame>& frames, std::size_t stored, std::int64_t killedAt) {
    // Searching from the newest finds the latest of equal frames. In reverse order std::prev is
    // the next newer frame, the first one lost: with frames at 100, 140 and 300, the first of them
    // stored and a kill at 320, the loss is 180 ms.
    const auto frame = std::ranges::find(frames.rbegin(), frames.rend(), stored, &Frame::fingerprint);
    Require(frame != frames.rend(), "the save is not as any whole frame left it");
    return frame == frames.rbegin() ? 0 : killedAt - std::prev(frame)->ms;
}

}  // namespace

void KillRound(Round& round) {
    const TempFolder save, notes;
    const std::filesystem::path journal = notes.Path() / "journal";
    DriverOptions options = round.Options(save.Path());
    options.prepare = round.Preparation();

    Process game([&] { PlayForEver(round, options, journal); });
    while (game.IsRunning() && ReadJournal(journal).empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(round.random.Range(0, LONGEST_LIFE_MS)));
    const std::int64_t killedAt = NowMs();
    game.Kill();

    const std::int64_t lost = LostMs(ReadJournal(journal), Fingerprint(StoredValues(save.Path())), killedAt);
    // A frame journaled between the reading of the clock and the kill can make the loss negative,
    // which counts as 0 here. A loss of 120 goes under 150: 120 / 50 + 1 = 3, times 50.
    Tally::Add(fmt::format("lost under {:3} ms", (std::max<std::int64_t>(lost, 0) / 50 + 1) * 50));
    Require(lost <= round.maxLossMs, fmt::format("the last {} ms are gone", lost));

    Process([&] {
        Driver driver(round.Options(save.Path()));
        AwaitHome(driver);
    }).Finish();
    for (const auto& [key, value] : StoredValues(save.Path())) {
        Require(key.find(" damaged ") == std::string::npos, "the restart found " + key);
    }
}
