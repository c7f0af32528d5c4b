/*
 * Puts the saved preferences through damage, kills, full disks, closed folders and rival games,
 * and checks that the player's rows come back and that damaged files are kept beside the save. A
 * typical test sets rows, ends the run so that the files are closed, changes bytes, names or
 * permissions on the disk, starts again, and then compares the rows, the events told and the files
 * left. Ending the run first matters: while a game runs, its commits are in the log beside the
 * save, and a second opening of the same folder is refused. Interrupted writes are made by killing
 * a forked game, by failing a chosen call from within, or by having strace do so from outside.
 */
#include "engine/platform/prefs.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/platform/database.h"
#include "engine/platform/prefs_file.h"
#include "engine/platform/prefs_mend.h"
#include "engine/platform/prefs_writer.h"
#include "engine/platform/temp_folder.h"
#include "soak/bad_disk.h"

// So that a failure shows which.
void PrintTo(const PrefsEvent& event, std::ostream* out) {
    *out << static_cast<int>(event.kind) << " '" << event.original << "' " << event.rows;
}

namespace {

namespace fs = std::filesystem;
using Kind = PrefsEvent::Kind;

// Wraps one event as a whole list, so that comparing it with TakeEvents also fails on an event too
// many.
std::vector<PrefsEvent> Told(PrefsEvent event) { return {std::move(event)}; }
using namespace std::chrono_literals;

// The helpers below turn page numbers into file offsets with this, so it has to match the page
// size the save is written with.
constexpr std::size_t PAGE = 4096;

// A file that cannot be opened gives an empty string, so comparing with bytes known not to be
// empty also proves that the file is there.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const fs::path& file, std::size_t at, const std::string& bytes) {
    // Opening for both reading and writing keeps what the file holds, where writing alone would
    // empty it. Writing past the end makes the file longer, which AddUnusedPage relies on.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(at));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Ways to fail the integrity check with every row still there.
void AddUnusedPage(const fs::path& file) {
    // The count with the new page included. A file of 3 pages gives 4, and the new page is written
    // at 3 * 4096 = 12288, the old end of the file.
    const auto pages = static_cast<std::uint32_t>(fs::file_size(file) / PAGE + 1);
    Overwrite(file, (pages - 1) * PAGE, std::string(PAGE, '\xAA'));
    // The header's count of pages, big-endian.
    Overwrite(file, 28, {char(pages >> 24), char(pages >> 16), char(pages >> 8), char(pages)});
}

// The first page of what the schema names so.
std::int64_t RootPage(const fs::path& file, std::string_view which) {
    Database database = Database::ForReading(file);
    // `which` goes into the statement as it stands and has to be a condition on sqlite_master,
    // such as "type = 'index'".
    QueryRows rows = database.Query(fmt::format("SELECT rootpage FROM sqlite_master WHERE {}", which));
    if (!rows.Next()) throw std::runtime_error(fmt::format("no {} in {}", which, file.string()));
    // SQLite counts pages from 1, so page 3 begins at byte 8192; that is why the callers subtract
    // 1.
    return rows.Number(0);
}

void BreakTheIndex(const fs::path& file) {
    // Wipes the root page of the first index found. The table's own pages stay as they are, so its
    // rows can still be read.
    Overwrite(file, (RootPage(file, "type = 'index'") - 1) * PAGE, std::string(PAGE, '\xAA'));
}

// The table's first leaf, with the rows that were written first.
void BreakTheFirstLeaf(const fs::path& file) {
    const std::int64_t root = RootPage(file, "name = 'prefs'");
    const std::string page = Bytes(file).substr((root - 1) * PAGE, PAGE);
    // An interior page, whose first cell starts with the number of its leftmost child.
    ASSERT_EQ(page[0], 0x05);
    // Through std::uint8_t, since a plain char may be signed: 0xFB would become -5 and spoil the
    // sums below.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(page[at]); };
    // The header of an interior page takes 12 bytes, and the offsets of its cells follow, two
    // bytes each and big-endian. Bytes 0x0F 0xFB thus put the first cell at 4091, where four more
    // bytes give the child's page number.
    const std::size_t cell = byte(12) << 8 | byte(13);
    const std::uint32_t child = byte(cell) << 24 | byte(cell + 1) << 16 | byte(cell + 2) << 8 | byte(cell + 3);
    Overwrite(file, (child - 1) * PAGE, std::string(PAGE, '\xAA'));
}

// Only the first letter of the file's opening "SQLite" changes; everything behind it stays
// readable.
void ChangeTheHeaderString(const fs::path& file) { Overwrite(file, 0, "XQLite"); }

// The header's two bytes of the page size, big-endian, where 1 stands for 65536.
template <std::uint16_t FIELD>
void SetPageSizeField(const fs::path& file) {
    // For 0x0400 the bytes become 04 and 00, which reads as 1024. As a template argument, each
    // value makes a plain function that fits a table of function pointers.
    Overwrite(file, 16, {static_cast<char>(FIELD >> 8), static_cast<char>(FIELD & 0xFF)});
}

bool Mentions(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The files of a folder and what they hold.
using Files = std::map<std::string, std::string>;

Files TakeFiles(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = Bytes(entry.path());
    return files;
}

void PutFiles(const fs::path& folder, const Files& files) {
    // Clears the folder first, so that a file set aside in an earlier round cannot pass for one of
    // this round.
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

int CountLines(const Log::Capture& log, std::string_view part) {
    return static_cast<int>(
        std::ranges::count_if(log.Lines(), [&](const std::string& line) { return Mentions(line, part); }));
}

struct PrefsStore : testing::Test {
    // The members are built before this body runs, so the folder exists and the log is already
    // being captured when the store first opens.
    PrefsStore() { Restart(); }
    // Closes the store while the folder is still there: members are destroyed only after this
    // body.
    ~PrefsStore() override { EndRun(); }

    void Restart() {
        EndRun();
        Prefs::Open(folder.Path());
    }

    // Buys an item a frame in another process, which is killed at a random moment after its first write.
    void PlayUntilKilled() {
        // The store must be closed before the fork. A child gets only the thread that called fork,
        // and it could not open a folder that this process still holds.
        EndRun();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        if (game == 0) {
            Prefs::Open(folder.Path());
            // Goes on from the count found in the save, with a missing row as 0, so the numbers
            // keep growing from one killed game to the next.
            for (int first = std::stoi(Prefs::Get("paid").value_or("0")) + 1, count = first;; ++count) {
                Prefs::Set("paid", std::to_string(count));
                usleep(50);
                // The pause leaves room between the two halves of a purchase. Whatever moment the
                // kill hits, a later start must find both rows with the same number.
                Prefs::Set("bought", std::to_string(count));
                // Flushes at the first count and at multiples of three, and commits at the others:
                // from 4 on, it flushes 4, 6 and 9 and commits 5, 7 and 8. The cast gives both
                // branches the type void.
                count % 3 == 0 || count == first ? void(Prefs::Flush()) : Prefs::Commit();
                // Closing the pipe tells the parent that the first count has been flushed, so the
                // kill can never come before it.
                if (count == first) close(started[1]);
            }
        }
        // The parent has to drop its own writing end, or the read below would never see the end of
        // the pipe.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // Up to 5 ms more play. The generator is seeded from gtest's random seed, so the same
        // delays can be drawn again.
        usleep(random.Range(0, 5000));
        kill(game, SIGKILL);
        // Waits until the process is really gone, and with it its hold on the save, before anyone
        // opens the folder again.
        waitpid(game, nullptr, 0);
    }

    // A save with the player's rows, written out and closed.
    void SavePlayer() {
        // 50 rows of 200 bytes need more than one page of 4096, which gives the table an interior
        // root as BreakTheFirstLeaf expects. With "crowns" they make the 51 rows that the events
        // report.
        for (int number = 0; number < 50; ++number) Prefs::Set(fmt::format("row {}", number), std::string(200, 'x'));
        Prefs::Set("crowns", "1234");
        // Callers change the file's bytes next, so nothing may be left open or unwritten.
        EndRun();
    }

    void ExpectThePlayer() {
        EXPECT_EQ(Prefs::Get("crowns"), "1234");
        EXPECT_EQ(Prefs::Get("row 49"), std::string(200, 'x'));
    }

    // Declared first because the two paths below are built from it, and destroyed last for the
    // same reason.
    TempFolder folder;
    const fs::path file = folder.Path() / "save.db";
    // The name that the first damaged save is given; the next one ends in 2.
    const fs::path aside = file.string() + ".damaged-1";
    RandomGenerator random{static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed())};
    Log::Capture log;
};

TEST_F(PrefsStore, ChangesSurviveARestart) {
    // The length is spelled out because a zero byte stands in the middle: without it the string
    // would end after "it's".
    const std::string awkward("it's\0\xFF", 6);
    Prefs::Set("kept", "old");
    Prefs::Set("gone", "x");
    // Commits the first values apart, so that the later changes have to replace and delete rows
    // and do not simply meet in one batch.
    Prefs::Commit();
    Prefs::Set("kept", awkward);
    Prefs::Set("empty", "");
    Prefs::Delete("gone");
    Restart();
    EXPECT_EQ(Prefs::Get("kept"), awkward);
    // An empty value is still a value, and must not come back as a missing row.
    EXPECT_EQ(Prefs::Get("empty"), "");
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(PrefsStore, ASecondGameIsRefusedUntilTheFirstEnds) {
    // The rival here is in the same process, so the refusal must not depend on the two being
    // different processes.
    EXPECT_THROW(PrefsFile second(folder.Path()), std::runtime_error);
    EndRun();
    EXPECT_NO_THROW(PrefsFile second(folder.Path()));
}

TEST_F(PrefsStore, EveryFileThatIsNoDatabaseIsSetAside) {
    // The second round must take the number 2 and leave the first file alone, which is checked
    // after the loop.
    for (const std::string number : {"1", "2"}) {
        EndRun();
        std::ofstream(file) << "scribble" << number;
        Restart();
        Prefs::Set("key", number);
        EXPECT_TRUE(Prefs::Flush());
        EXPECT_TRUE(log.Contains("save.db.damaged-" + number));
        EXPECT_EQ(Prefs::TakeEvents(), Told({Kind::Unreadable, "save.db.damaged-" + number}));
    }
    std::string kept;
    std::ifstream(file.string() + ".damaged-1") >> kept;
    EXPECT_EQ(kept, "scribble1");
}

TEST_F(PrefsStore, AFullDiskKeepsTheLastGoodSaveAndSavingResumes) {
    Prefs::Set("a", "good");
    ASSERT_TRUE(Prefs::Flush());
    {
        const FullDisk full;
        // Ends with its run: the restart comes while the disk is full, so this value never reaches
        // the save and "good" is what is read.
        Prefs::Set("a", "lost");
        Restart();
        EXPECT_EQ(Prefs::Get("a"), "good");
        Prefs::Set("a", "older");
        Prefs::Set("b", "waited");
        // A failed flush keeps its changes waiting. Once there is room, "b" is still written, and
        // "a" goes out as "newer", not "older".
        EXPECT_FALSE(Prefs::Flush());
    }
    Prefs::Set("a", "newer");
    Restart();
    EXPECT_EQ(Prefs::Get("a"), "newer");
    EXPECT_EQ(Prefs::Get("b"), "waited");
    EXPECT_TRUE(log.Contains("Cannot save"));
}

TEST_F(PrefsStore, ADamagedSaveWhoseRowsReadGoesOnFromThemAndIsKeptBeside) {
    const std::pair<const char*, void (*)(const fs::path&)> damages[] = {
        {"an unused page", AddUnusedPage},
        {"a broken index", BreakTheIndex},
        {"a changed header string", ChangeTheHeaderString},
        {"a page size of 1024 in the header", SetPageSizeField<0x0400>},
        {"a page size of 8192 in the header", SetPageSizeField<0x2000>},
        {"a page size of 65536 in the header", SetPageSizeField<0x0001>},
        {"no page size in the header", SetPageSizeField<0x1234>},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        EndRun();
        // An empty folder for each damage, so that the name set aside ends in 1 every time.
        fs::remove_all(folder.Path());
        Restart();
        SavePlayer();
        damage(file);
        // Taken after the damage: the file set aside has to hold these very bytes, damage
        // included.
        const std::string damaged = Bytes(file);
        Restart();
        ExpectThePlayer();
        EXPECT_EQ(Bytes(aside), damaged);
        EXPECT_EQ(Prefs::TakeEvents(), Told({Kind::Mended, "save.db.damaged-1", 51}));
        Prefs::Set("crowns", "1300");
        EXPECT_TRUE(Prefs::Flush());
        // The second start has to find the mended save sound: the new value is there, nothing more
        // is set aside, and no event is told.
        Restart();
        EXPECT_EQ(Prefs::Get("crowns"), "1300");
        EXPECT_EQ(Prefs::Get("row 49"), std::string(200, 'x'));
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
        EXPECT_TRUE(Prefs::TakeEvents().empty());
    }
}

TEST_F(PrefsStore, AMendCutOrFailingAtAnyCallEndsWithThePlayersRowsAtTheNextStart) {
    SavePlayer();
    AddUnusedPage(file);
    // Empty helpers, so that the mend has three files to set aside and can be stopped between
    // them.
    std::ofstream(file.string() + "-wal");
    std::ofstream(file.string() + "-shm");
    const Files before = TakeFiles(folder.Path());
    const std::string damaged = Bytes(file);
    std::vector<std::string> calls;
    // Watches one undisturbed mend to list its calls. An answer of 0 lets a call go on; any other
    // is the error it fails with, as EIO is below.
    PrefsMend::WatchCalls([&](std::string_view call) {
        calls.emplace_back(call);
        return 0;
    });
    Restart();
    PrefsMend::WatchCalls(nullptr);
    ExpectThePlayer();
    // With a short or empty list the loops below would pass without testing much.
    ASSERT_GT(calls.size(), 20);

    // The process dies at the call; or the call fails and the game ends without writing; or it
    // fails and the player goes on and saves.
    enum Way { CUT, FAILED_THEN_QUIT, FAILED_THEN_PLAYED };
    for (const Way way : {CUT, FAILED_THEN_QUIT, FAILED_THEN_PLAYED}) {
        for (std::size_t at = 0; at < calls.size(); ++at) {
            SCOPED_TRACE(fmt::format("{} at {}: {}", way == CUT ? "cut" : "failing", at, calls[at]));
            EndRun();
            PutFiles(folder.Path(), before);
            std::atomic<std::size_t> count = 0;
            bool wrote = false;
            if (way == CUT) {
                const pid_t game = fork();
                if (game == 0) {
                    // The child counts in its own copy of `count`. At call number `at` it leaves
                    // through _exit, which runs no destructors and so cuts the mend short as a
                    // kill would.
                    PrefsMend::WatchCalls([&](std::string_view) { return count++ == at ? (_exit(3), 0) : 0; });
                    Prefs::Open(folder.Path());
                    _exit(0);
                }
                int status = 0;
                waitpid(game, &status, 0);
                // 3 shows that the call was reached; a child that got through the whole mend would
                // have ended with 0.
                ASSERT_EQ(WEXITSTATUS(status), 3);
            } else {
                // Just one call fails and those after it work again, so the mend can also go wrong
                // while it cleans up.
                PrefsMend::WatchCalls([&](std::string_view) { return count++ == at ? EIO : 0; });
                Prefs::Open(folder.Path());
                // Only a save that could not be read at all is not shown, and then nothing is written.
                const bool shown = Prefs::Get("crowns") == "1234";
                if (!shown) {
                    EXPECT_EQ(Prefs::TakeEvents(), Told({Kind::NotRead}));
                }
                if (way == FAILED_THEN_PLAYED) {
                    Prefs::Set("crowns", "1300");
                    wrote = Prefs::Flush();
                    // Rows that were shown can be saved. After a save that could not be read,
                    // writing must be refused, or an almost empty save would replace the player's.
                    EXPECT_EQ(wrote, shown);
                }
                EndRun();
                // Taken off only after EndRun, so that closing is watched too, but before this
                // turn ends, as the watcher refers to its local variables.
                PrefsMend::WatchCalls(nullptr);
            }
            Restart();
            EXPECT_EQ(Prefs::Get("crowns"), wrote ? "1300" : "1234");
            EXPECT_EQ(Prefs::Get("row 49"), std::string(200, 'x'));
            // A call that fails to tell whether a name is free takes it as taken.
            int originals = 0;
            for (const auto& [name, bytes] : TakeFiles(folder.Path())) {
                // The prefix is 16 characters long, so a dash from there on marks a helper:
                // "save.db.damaged-1" counts as an original, "save.db.damaged-1-wal" does not.
                const bool isOriginal = name.starts_with("save.db.damaged-") && name.find('-', 16) == std::string::npos;
                // Nothing else may be left behind, such as a half-made copy under a name of its
                // own.
                EXPECT_TRUE(name == "save.db" || name.starts_with("save.db-") || name.starts_with("save.db.damaged-"))
                    << name;
                originals += isOriginal;
                if (isOriginal) {
                    EXPECT_TRUE(bytes == damaged) << name;
                    // Its helpers stay beside it.
                    EXPECT_TRUE(fs::exists(folder.Path() / (name + "-wal")) &&
                                fs::exists(folder.Path() / (name + "-shm")));
                }
            }
            // However the first try ended, the next start neither loses the damaged file nor sets
            // it aside a second time.
            EXPECT_EQ(originals, 1);
        }
    }
}

// The process that traces this one, or 0.
pid_t Tracer(pid_t process) {
    // A process that is gone has no such file, and then the answer is 0 as well.
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:")) return std::stoi(line.substr(10));
    }
    return 0;
}

// A game that opens the save in `folder` and quits, with strace watching it from its first call, where `injection`
// makes one of them fail or ends the game. Tells whether strace found the call. Empty when strace cannot trace here.
std::optional<bool> OpenFromOutside(const fs::path& folder, const std::string& call, const std::string& injection) {
    // Shared memory, because after the fork an ordinary variable would be a separate copy in each
    // process and the child would never see the flag change.
    void* shared = mmap(nullptr, sizeof(std::atomic<bool>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto* traced = new (shared) std::atomic<bool>(false);
    const pid_t game = fork();
    if (game == 0) {
        // It waits without a call that is watched.
        while (!traced->load()) usleep(1000);
        try {
            Prefs::Open(folder);
            EndRun();
        } catch (const std::exception&) {
            // Refused to start.
        }
        // Leaves without going back into gtest, which would otherwise run on in the child and
        // remove the folder that the parent still uses.
        _exit(0);
    }
    // The trace has a folder of its own, so that it never lies among the files of the save.
    const TempFolder output;
    const std::string trace = (output.Path() / "trace").string(), process = std::to_string(game);
    // With "openat" and "error=EIO:when=3" this becomes "inject=openat:error=EIO:when=3": the
    // third openat fails with EIO.
    const std::string traceCall = "trace=" + call, inject = fmt::format("inject={}:{}", call, injection);
    const char* arguments[] = {"strace",          "-f", "-qq",          "-o", trace.c_str(),   "-e",
                               traceCall.c_str(), "-e", inject.c_str(), "-p", process.c_str(), nullptr};
    pid_t strace = 0;
    const bool spawned =
        posix_spawnp(&strace, "strace", nullptr, nullptr, const_cast<char* const*>(arguments), environ) == 0;
    // Waits up to 1000 * 5 ms = 5 seconds for strace to attach.
    for (int wait = 0; spawned && wait < 1000 && Tracer(game) == 0; ++wait) usleep(5000);
    const bool isTraced = spawned && Tracer(game) != 0;
    // Killed before the flag is raised, so that a game without a tracer never touches the save.
    if (!isTraced) kill(game, SIGKILL);
    traced->store(true);
    waitpid(game, nullptr, 0);
    // strace ends once the game has, and only then is its trace complete.
    if (spawned) waitpid(strace, nullptr, 0);
    munmap(shared, sizeof(std::atomic<bool>));
    if (!isTraced) return std::nullopt;
    const std::string told = Bytes(trace);
    // strace marks a call it made fail with "(INJECTED)"; a game ended by the signal leaves the
    // other words. With neither, the game made fewer such calls than the number asked for.
    return Mentions(told, "(INJECTED)") || Mentions(told, "killed by SIGKILL");
}

using LongPrefsStore = PrefsStore;

// The alias gives this test a suite name of its own, by which --gtest_filter can pick it or leave
// it out.
TEST_F(LongPrefsStore, EveryCallOfAMendFailedOrCutFromOutsideEndsWithThePlayersRowsAtTheNextStart) {
    SavePlayer();
    AddUnusedPage(file);
    std::ofstream(file.string() + "-wal");
    std::ofstream(file.string() + "-shm");
    const Files before = TakeFiles(folder.Path());
    int injected = 0;
    for (const char* call :
         {"openat",     "close",    "read",       "pread64",  "write",      "pwrite64", "fsync",     "fdatasync",
          "fcntl",      "flock",    "ftruncate",  "lseek",    "newfstatat", "fstat",    "statx",     "access",
          "unlink",     "unlinkat", "rename",     "renameat", "renameat2",  "symlink",  "symlinkat", "readlink",
          "readlinkat", "mkdir",    "getdents64", "mmap",     "munmap"}) {
        for (const char* injection : {"error=EIO", "signal=KILL"}) {
            // Has no upper bound: the numbers go up until the game no longer makes that many of
            // the call, and the loop ends there.
            for (int at = 1;; ++at) {
                SCOPED_TRACE(fmt::format("{} at call {} of {}", injection, at, call));
                PutFiles(folder.Path(), before);
                const std::optional<bool> found =
                    OpenFromOutside(folder.Path(), call, fmt::format("{}:when={}", injection, at));
                if (!found) GTEST_SKIP() << "strace cannot trace here";
                if (!*found) break;
                ++injected;
                // This start runs in the test's own process, untraced, and has to bring back the
                // rows whatever the last one left.
                Restart();
                ExpectThePlayer();
                EndRun();
            }
        }
    }
    // Guards against a run that hits almost nothing, as it would if the names above did not fit
    // the calls in use.
    EXPECT_GT(injected, 100);
    RecordProperty("injected", injected);
}

TEST_F(PrefsStore, AMendThatAnOlderBuildLeftUnfinishedIsFinishedAtTheNextStart) {
    // It set the save and then its log aside, and put the mended copy in its place last.
    for (const bool withTheLog : {false, true}) {
        SCOPED_TRACE(withTheLog ? "the log still in its place" : "all set aside");
        EndRun();
        fs::remove_all(folder.Path());
        Restart();
        SavePlayer();
        AddUnusedPage(file);
        Restart();
        EndRun();
        // Builds the unfinished state out of a finished mend: the damaged file is already aside,
        // the good copy waits under another name, and the save's own name is empty.
        fs::rename(file, file.string() + ".mended");
        if (withTheLog) std::ofstream(file.string() + "-wal");
        Restart();
        ExpectThePlayer();
        EXPECT_FALSE(fs::exists(file.string() + ".mended"));
        EXPECT_TRUE(fs::exists(aside));
    }
}

TEST_F(PrefsStore, ANameTakenForAnyPartOfTheSaveIsPassedOver) {
    SavePlayer();
    std::ofstream(file.string() + "-wal");
    std::ofstream(file.string() + "-shm");
    AddUnusedPage(file);
    // Takes just one of the names that go with number 1. A number is free only when the save and
    // all its helpers can have it, so the mend has to move on to 2.
    fs::create_directory(aside.string() + "-shm");
    Restart();
    ExpectThePlayer();
    EXPECT_EQ(Prefs::TakeEvents(), Told({Kind::Mended, "save.db.damaged-2", 51}));
    EXPECT_TRUE(fs::exists(aside.string() + "-shm"));
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-2-shm"));
}

TEST_F(PrefsStore, ADamagedSaveIsReadWithoutATemporaryFolder) {
    SavePlayer();
    AddUnusedPage(file);
    const char* usual = getenv("TMPDIR");
    // Copied, because the pointer from getenv may no longer hold once setenv has changed the
    // variable.
    const std::string kept = usual ? usual : "";
    setenv("TMPDIR", (folder.Path() / "nowhere").c_str(), 1);
    Restart();
    // Put back before the checks, so that neither they nor later tests run with the false folder.
    usual ? setenv("TMPDIR", kept.c_str(), 1) : unsetenv("TMPDIR");
    ExpectThePlayer();
    EXPECT_EQ(Prefs::TakeEvents(), Told({Kind::Mended, "save.db.damaged-1", 51}));
}

TEST_F(PrefsStore, WhatAnotherBuildAddedIsKeptAndNeverTakenForDamage) {
    SavePlayer();
    // `row` may be left out only for statements that give no rows. An ASSERT in here leaves just
    // this lambda, and the test goes on.
    const auto withTheFile = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& row = nullptr) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        // A function of the other build's own.
        sqlite3_create_function(
            database, "twice", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
            [](sqlite3_context* context, int, sqlite3_value** values) {
                // SQLite keeps such functions per connection, so it is added anew at each call,
                // and it allows only deterministic ones in an index.
                sqlite3_result_int64(context, 2 * sqlite3_value_int64(values[0]));
            },
            nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
        sqlite3_close(database);
    };
    for (const char* sql :
         {"ALTER TABLE prefs ADD COLUMN since INTEGER DEFAULT 7", "UPDATE prefs SET since = 9",
          "CREATE TABLE news(id INTEGER PRIMARY KEY, text)", "INSERT INTO news(text) VALUES('first'), ('second')",
          "CREATE INDEX news_twice ON news(twice(id))", "PRAGMA user_version = 42", "PRAGMA application_id = 1234"}) {
        // Run in this order, as later statements use what earlier ones made. `since` ends at 9 and
        // not at its default of 7, so a row that was written anew without the column would show 7
        // below.
        withTheFile(sql);
    }
    const std::string sound = Bytes(file);
    for (const bool isDamaged : {false, true}) {
        SCOPED_TRACE(isDamaged ? "damaged" : "sound");
        std::ofstream(file, std::ios::binary) << sound;
        if (isDamaged) AddUnusedPage(file);
        Restart();
        ExpectThePlayer();
        // The bool counts as 0 or 1: no event for the sound save, one for the damaged.
        EXPECT_EQ(Prefs::TakeEvents().size(), isDamaged);
        // Writes to a row that has the foreign column. It must change the value alone, as `since`
        // is read back from this very row.
        Prefs::Set("crowns", "1300");
        EXPECT_TRUE(Prefs::Flush());
        EndRun();
        std::string found;
        withTheFile(
            "SELECT (SELECT since FROM prefs WHERE key = 'crowns') || ' ' || (SELECT group_concat(text) FROM news) "
            "|| ' ' || user_version || ' ' || application_id FROM pragma_user_version, pragma_application_id",
            [&](sqlite3_stmt* row) { found = reinterpret_cast<const char*>(sqlite3_column_text(row, 0)); });
        EXPECT_EQ(found, "9 first,second 42 1234");
    }
}

TEST_F(PrefsStore, ADamagedPageOfTheTableLosesOnlyItsRows) {
    SavePlayer();
    BreakTheFirstLeaf(file);
    Restart();
    // The rows are written in the order of their keys.
    EXPECT_FALSE(Prefs::Has("crowns"));
    // "crowns" sorts before all the "row" keys and so lies on the broken leaf, while this row is
    // on a later one.
    EXPECT_EQ(Prefs::Get("row 49"), std::string(200, 'x'));
    EXPECT_TRUE(fs::exists(aside));
}

TEST_F(PrefsStore, ASaveCutShortAfterItsTableGoesOnFromIt) {
    // A small save: the list of tables, the table, and its index last.
    Prefs::Set("crowns", "1234");
    EndRun();
    ASSERT_EQ(fs::file_size(file), 3 * PAGE);
    // Cuts off the last page, the index. The header still counts 3 pages, so the file is shorter
    // than it says.
    fs::resize_file(file, 2 * PAGE);
    const std::string damaged = Bytes(file);
    Restart();
    EXPECT_EQ(Prefs::Get("crowns"), "1234");
    EXPECT_EQ(Bytes(aside), damaged);
}

TEST_F(PrefsStore, ALogWithoutItsDatabaseIsReadAndSetAside) {
    Prefs::Set("crowns", "1234");
    ASSERT_TRUE(Prefs::Flush());
    // While the game runs, its commits are in the log alone.
    const std::string log = Bytes(file.string() + "-wal");
    ASSERT_FALSE(log.empty());
    // The log is put back only after the run has ended, since closing may still change the files.
    EndRun();
    fs::remove(file);
    std::ofstream(file.string() + "-wal", std::ios::binary) << log;
    Restart();
    EXPECT_EQ(Prefs::Get("crowns"), "1234");
    // The log keeps its helper ending behind the new name, "save.db.damaged-1-wal", and its bytes.
    EXPECT_EQ(Bytes(aside.string() + "-wal"), log);
}

TEST_F(PrefsStore, ADamagedLogIsSetAsideAndReadUpToTheDamage) {
    struct Case {
        const char* name;
        bool inTheHeader;
        // Left empty where no row is expected at all, which is what Get gives for a missing key.
        std::optional<std::string> crowns;
    };
    for (const auto& [name, inTheHeader, crowns] :
         {Case{"a damaged frame", false, "1"}, Case{"a damaged header", true}}) {
        SCOPED_TRACE(name);
        EndRun();
        fs::remove_all(folder.Path());
        Restart();
        // While the game runs, each commit adds its frames to the log.
        Prefs::Set("crowns", "1");
        ASSERT_TRUE(Prefs::Flush());
        const std::string database = Bytes(file);
        // The log's length after the first commit is the offset at which the second one begins.
        const std::size_t firstCommitEnd = fs::file_size(file.string() + "-wal");
        Prefs::Set("crowns", "2");
        ASSERT_TRUE(Prefs::Flush());
        Prefs::Set("crowns", "3");
        ASSERT_TRUE(Prefs::Flush());
        const std::string frames = Bytes(file.string() + "-wal");
        EndRun();
        // Sets up what a kill after the third commit would leave: the database as it was after the
        // first, and a log with all three.
        std::ofstream(file, std::ios::binary) << database;
        std::ofstream(file.string() + "-wal", std::ios::binary) << frames;
        // In the page size, or in the page of the second commit's first frame, behind its header of 24 bytes.
        Overwrite(file.string() + "-wal", inTheHeader ? 8 : firstCommitEnd + 24 + 100, "\x5A\xA5");
        const std::string damagedLog = Bytes(file.string() + "-wal");

        const Log::Capture told;
        Restart();
        // The checksums of a log run on from frame to frame, so damage in the second commit also
        // rules out the third and leaves "1". With a damaged header none of the three counts.
        EXPECT_EQ(Prefs::Get("crowns"), crowns);
        // Compared as truths, which spares a failure the printing of whole pages.
        EXPECT_TRUE(Bytes(aside) == database);
        EXPECT_TRUE(Bytes(aside.string() + "-wal") == damagedLog);
        EXPECT_EQ(Prefs::TakeEvents().size(), 1);
        EXPECT_EQ(CountLines(told, "write-ahead log"), 1);
    }
}

// Unlike the damaged log above, no later commit follows the broken one, which is just what a power
// cut leaves. So it is no damage: nothing is set aside and no event is told.
TEST_F(PrefsStore, ALastCommitThatAPowerCutLeftHalfWrittenIsDroppedWithoutAWord) {
    Prefs::Set("crowns", "1");
    ASSERT_TRUE(Prefs::Flush());
    const std::string database = Bytes(file);
    const std::size_t firstCommitEnd = fs::file_size(file.string() + "-wal");
    // A commit of many frames, the last of which ends it.
    for (int number = 0; number < 20; ++number) Prefs::Set(fmt::format("news {}", number), std::string(3000, 'n'));
    // Goes into the same commit as the big rows. If part of that commit were taken over, "2" or
    // "news 0" would turn up below.
    Prefs::Set("crowns", "2");
    ASSERT_TRUE(Prefs::Flush());
    const std::string frames = Bytes(file.string() + "-wal");
    EndRun();
    std::ofstream(file, std::ios::binary) << database;
    std::ofstream(file.string() + "-wal", std::ios::binary) << frames;
    // In the page of its first frame, behind its header of 24 bytes.
    Overwrite(file.string() + "-wal", firstCommitEnd + 24 + 100, "\x5A\xA5");
    Restart();
    EXPECT_EQ(Prefs::Get("crowns"), "1");
    EXPECT_FALSE(Prefs::Has("news 0"));
    EXPECT_TRUE(Prefs::TakeEvents().empty());
    EXPECT_FALSE(fs::exists(aside));
}

TEST_F(PrefsStore, ADamagedSaveThatCannotBeSetAsideIsNeverWrittenOver) {
    SavePlayer();
    AddUnusedPage(file);
    const std::string damaged = Bytes(file);
    {
        const ReadOnly readOnly(folder.Path());
        Restart();
        ExpectThePlayer();
        Prefs::Set("crowns", "1300");
        // Writing now would replace the only copy of the damaged file, so the flush has to fail
        // even though the rows could be read.
        EXPECT_FALSE(Prefs::Flush());
        Prefs::Commit();
        // No name in the event, because nothing was set aside; the 51 rows were read all the same.
        EXPECT_EQ(Prefs::TakeEvents(), Told({Kind::KeptDamaged, {}, 51}));
        EndRun();
        EXPECT_EQ(Bytes(file), damaged);
        EXPECT_FALSE(fs::exists(aside));

        // Started again in the same folder, the same rows come back.
        Restart();
        ExpectThePlayer();
        // Still waiting when the folder can be written again, and so part of the flush below.
        Prefs::Set("crowns", "1300");
    }
    // Once the folder can be written, the save is set aside and its rows go on with what was played meanwhile.
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(Bytes(aside), damaged);
    Restart();
    EXPECT_EQ(Prefs::Get("crowns"), "1300");
    EXPECT_EQ(Prefs::Get("row 49"), std::string(200, 'x'));
}

TEST(PrefsWriter, AFlickeringDiskIsOneStretchOfTrouble) {
    const TempFolder folder;
    const Log::Capture log;
    // Trouble counts as over only after 300 ms without a failure.
    PrefsWriter writer(std::make_unique<PrefsFile>(folder.Path()), 300ms);
    const auto write = [&](bool full) {
        // Built only when asked for, and kept until the lambda returns, so that the flush still
        // meets the full disk.
        const std::optional<FullDisk> disk = full ? std::optional<FullDisk>(std::in_place) : std::nullopt;
        writer.Submit({{"key", std::string(10'000, full ? 'f' : 'w')}});
        return writer.Flush();
    };
    ASSERT_TRUE(write(false));
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_FALSE(write(true));
        EXPECT_TRUE(writer.IsFailing());
        EXPECT_TRUE(write(false));
        // One good write does not end the trouble, as the 300 ms have not passed yet.
        EXPECT_TRUE(writer.IsFailing());
    }
    // Waits 100 * 10 ms = 1 second at most, over three times the span needed.
    for (int wait = 0; wait < 100 && writer.IsFailing(); ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(writer.IsFailing());
    // Three failures and three recoveries make one line each, since they are all one stretch.
    EXPECT_EQ(CountLines(log, "Cannot save"), 1);
    EXPECT_EQ(CountLines(log, "works again"), 1);
}

TEST_F(PrefsStore, AReadOnlyFolderIsPlayedFromAndSavedToLater) {
    for (const bool afterAKill : {false, true}) {
        Prefs::Set("paid", "1");
        // A clean end leaves a closed save; a kill leaves commits in the log, which then has to be
        // read without writing to the folder.
        afterAKill ? PlayUntilKilled() : EndRun();
        // As a copy of the folder may lack it.
        fs::remove(file.string() + "-shm");
        {
            const ReadOnly readOnly(folder.Path());
            Restart();
            // The killed game began at 2 and flushed it, so more than 1 must be there; after a
            // clean end it is still 1.
            EXPECT_EQ(std::stoi(Prefs::Get("paid").value()) > 1, afterAKill);
            Prefs::Set("paid", "0");
            EXPECT_FALSE(Prefs::Flush());
            Prefs::Commit();
            EXPECT_EQ(Prefs::TakeEvents(), Told({Kind::NotSaving}));
        }
        // Ending the run writes the waiting "0", now that the folder can be written again.
        Restart();
        EXPECT_EQ(Prefs::Get("paid"), "0");
    }
}

TEST_F(PrefsStore, AKillLeavesWholeFramesAndAllThatWasFlushed) {
    int paid = 0;
    for (int round = 0; round < 10; ++round) {
        PlayUntilKilled();
        Restart();
        ASSERT_EQ(Prefs::Get("paid"), Prefs::Get("bought"));
        const int before = std::exchange(paid, std::stoi(Prefs::Get("paid").value()));
        // Each game flushes at least its first count, one above the last known, so the number has
        // to grow in every round.
        ASSERT_GT(paid, before);
    }
    // A kill is no damage: ten such starts must not log a single line.
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

}  // namespace

namespace {

void MakePipe(const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }

void MakeSocket(const fs::path& path) {
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array. Copying one character less keeps the zero at its end, and a
    // longer path would be cut.
    path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    EXPECT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Closing leaves the socket's name in the folder, and that name is what the test needs.
    close(listening);
}

void MakeFolder(const fs::path& path) { fs::create_directory(path); }

// The message of what Open throws, or nothing.
std::string Refusal(const fs::path& folder) {
    try {
        // Where nothing is thrown the game stays open, so the caller has to end the run before
        // touching the files.
        Prefs::Open(folder);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

}  // namespace

// Each makes the save, or all of its folder, out of reach as the game starts, and within reach again in play.
TEST_F(PrefsStore, ASaveOutOfReachAtStartIsNeverWrittenOverAndTheGameAsksToBeStartedAgain) {
    const fs::path game = folder.Path() / "game", saved = game / "save.db", stash = folder.Path() / "stash";
    // These three build actions for the table to run later, so they keep copies of their
    // arguments; references to them would be gone by then.
    const auto mode = [](const fs::path& path, unsigned bits) { return [=] { permissions(path, fs::perms(bits)); }; };
    const auto move = [](const fs::path& from, const fs::path& to) { return [=] { fs::rename(from, to); }; };
    const auto then = [](std::function<void()> first, std::function<void()> second) {
        return [=] {
            first();
            second();
        };
    };
    const struct {
        const char* name;
        std::function<void()> hide, show;
        // Else nothing is there as it starts, and what it writes goes into a file of its own.
        bool outOfReach = true;
        // False where the save comes back before the game has written anything at all.
        bool writesBefore = true;
    } cases[] = {
        {"a folder of mode 000", mode(game, 0), mode(game, 0755)},
        {"a folder that cannot be searched", mode(game, 0444), mode(game, 0755)},
        {"a save of mode 000", mode(saved, 0), mode(saved, 0644)},
        {"a save that cannot be read", mode(saved, 0222), mode(saved, 0644)},
        {"a save that links to a file not there yet",
         then(move(saved, stash), [=] { fs::create_symlink(stash.string() + "-later", saved); }),
         move(stash, stash.string() + "-later")},
        {"a save that links to itself", then(move(saved, stash), [=] { fs::create_symlink("save.db", saved); }),
         then([=] { fs::remove(saved); }, move(stash, saved))},
        {"a folder that links to one not there yet",
         then(move(game, stash), [=] { fs::create_directory_symlink(stash.string() + "-later", game); }),
         move(stash, stash.string() + "-later")},
        {"a folder that another takes the place of, as a drive mounted over it", move(game, stash),
         then(move(game, folder.Path() / "empty"), move(stash, game)), false},
        {"a save that comes before the first write", move(saved, stash), move(stash, saved), false, false},
    };
    for (const auto& [name, hide, show, outOfReach, writesBefore] : cases) {
        SCOPED_TRACE(name);
        EndRun();
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        Prefs::Open(game);
        SavePlayer();
        const std::string before = Bytes(saved);
        hide();
        {
            // File modes do not hold root back, so a start by root would read the hidden save
            // after all.
            const AsAnyUser user;
            Prefs::Open(game);
        }
        EXPECT_FALSE(Prefs::Has("crowns"));
        if (writesBefore) {
            Prefs::Set("crowns", "1");
            // Succeeds only where no save seemed to be there: the game then writes a new file. For
            // one out of reach it must hold back.
            EXPECT_EQ(Prefs::Flush(), !outOfReach);
        }
        Prefs::Commit();
        EXPECT_EQ(Prefs::TakeEvents(), outOfReach ? Told({Kind::OutOfReach}) : std::vector<PrefsEvent>());
        show();
        Prefs::Set("crowns", "2");
        // The real save is in its place again, but this game never read it. Writing "2" would mix
        // its few rows into the player's, so the flush has to fail.
        EXPECT_FALSE(Prefs::Flush());
        Prefs::Commit();
        const std::vector<PrefsEvent> events = Prefs::TakeEvents();
        // Counted rather than compared as a whole list, since other events may come with it, but
        // this one just once.
        EXPECT_TRUE(std::ranges::count(events, PrefsEvent{Kind::FoundAnother}) == 1);
        EndRun();
        EXPECT_TRUE(Bytes(saved) == before);
        Prefs::Open(game);
        ExpectThePlayer();
    }
}

TEST_F(PrefsStore, ASaveOrAHelperThatIsNoFileIsRefusedAtOnceByName) {
    const struct {
        const char* part;
        void (*make)(const fs::path&);
        const char* what;
    } cases[] = {
        {"", MakePipe, "a named pipe"},      {"", MakeFolder, "a directory"},  {"-wal", MakePipe, "a named pipe"},
        {"-wal", MakeFolder, "a directory"}, {"-shm", MakeSocket, "a socket"}, {"-journal", MakePipe, "a named pipe"},
    };
    for (const auto& [part, make, what] : cases) {
        const std::string odd = file.string() + part;
        SCOPED_TRACE(odd);
        EndRun();
        fs::remove_all(folder.Path());
        Restart();
        // With an empty part the save itself is to be the odd one, so nothing is written and its
        // name stays free for `make`.
        if (*part != '\0') SavePlayer();
        EndRun();
        make(odd);
        const std::string refusal = Refusal(folder.Path());
        EXPECT_TRUE(Mentions(refusal, odd + " is " + what)) << refusal;
        // Nor through a link.
        fs::rename(odd, odd + "-real");
        fs::create_symlink(odd + "-real", odd);
        // Through the link only the kind is checked, as the message may name either of the two
        // paths.
        EXPECT_TRUE(Mentions(Refusal(folder.Path()), what));
    }
    // Beside the file that the save links to, where SQLite keeps its helpers.
    EndRun();
    fs::remove_all(folder.Path());
    Restart();
    SavePlayer();
    const fs::path other = folder.Path() / "other";
    fs::create_directory(other);
    fs::rename(file, other / "save.db");
    fs::create_symlink(other / "save.db", file);
    // SQLite keeps its helpers beside the file that a link leads to, so the check has to follow
    // the link; a look beside the link would find nothing wrong.
    MakePipe(other / "save.db-wal");
    const std::string refusal = Refusal(folder.Path());
    // Joining the words on as if they were a file name gives ".../other/save.db-wal is a named
    // pipe".
    EXPECT_TRUE(Mentions(refusal, (other / "save.db-wal is a named pipe").string())) << refusal;
}

TEST_F(PrefsStore, ASecondGameIsRefusedWhateverThePathToTheSave) {
    const fs::path other = folder.Path() / "other";
    fs::create_directory(other);
    fs::create_symlink(file, other / "save.db");
    SavePlayer();
    const struct {
        const char* name;
        fs::path first, second;
        // 0333 allows writing and entering but not listing, so files can be opened by name while
        // the folder cannot be read.
        unsigned folderMode;
    } cases[] = {
        {"a folder that cannot be read", folder.Path(), folder.Path(), 0333},
        {"a link from a second folder", folder.Path(), other, 0755},
        {"the same, the other way", other, folder.Path(), 0755},
    };
    for (const auto& [name, first, second, folderMode] : cases) {
        SCOPED_TRACE(name);
        permissions(folder.Path(), fs::perms(folderMode));
        {
            const AsAnyUser user;
            Prefs::Open(first);
            // The braces matter: PrefsFile(second) in parentheses would declare a new variable
            // called `second`.
            EXPECT_THROW(PrefsFile{second}, std::runtime_error);
        }
        EndRun();
        // Given back after each case, so that the next one and the removal of the folder can read
        // it.
        permissions(folder.Path(), fs::perms(0755));
    }
}

TEST_F(PrefsStore, ASaveThatCouldNotBeWrittenIsSavedToOnceItCanBe) {
    SavePlayer();
    // The file can be read but not written, while its folder stays open to changes.
    permissions(file, fs::perms(0444));
    {
        const AsAnyUser user;
        Restart();
        ExpectThePlayer();
        Prefs::Set("crowns", "1300");
        EXPECT_FALSE(Prefs::Flush());
        EndRun();
        permissions(file, fs::perms(0644));
        // Started by the same user after the mode has changed. The failed "1300" ended with its
        // run, so it is set once more below.
        Restart();
    }
    Prefs::Set("crowns", "1300");
    EXPECT_TRUE(Prefs::Flush());
    Restart();
    EXPECT_EQ(Prefs::Get("crowns"), "1300");
}

TEST_F(PrefsStore, OnceTroubleHasPassedThePlayerIsToldThatTheGameSavesAgain) {
    EndRun();
    // 100 ms without a failure end the trouble here, which keeps the wait below short.
    Prefs::Open(folder.Path(), 100ms);
    {
        const FullDisk full;
        Prefs::Set("crowns", std::string(10'000, '1'));
        EXPECT_FALSE(Prefs::Flush());
    }
    Prefs::Commit();
    // Taken out now, so that the list at the end holds only what came after the trouble.
    EXPECT_EQ(Prefs::TakeEvents(), Told({Kind::NotSaving}));
    Prefs::Set("crowns", "2");
    EXPECT_TRUE(Prefs::Flush());
    std::vector<PrefsEvent> events;
    // Waits up to 500 * 10 ms = 5 seconds for the news, which comes only once the quiet time has
    // passed and not with the first good write.
    for (int wait = 0; wait < 500 && events.empty(); ++wait) {
        std::this_thread::sleep_for(10ms);
        Prefs::Commit();
        events = Prefs::TakeEvents();
    }
    EXPECT_EQ(events, Told({Kind::SavingAgain}));
}
