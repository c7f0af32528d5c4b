#include "engine/platform/prefs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/platform/prefs_file.h"
#include "engine/platform/temp_folder.h"
#include "soak/bad_disk.h"

namespace {

namespace fs = std::filesystem;

struct PrefsStore : testing::Test {
    PrefsStore() { Restart(); }
    ~PrefsStore() override { EndRun(); }

    void Restart() {
        EndRun();
        Prefs::Open(folder.Path());
    }

    // Buys an item a frame in another process, which is killed at a random moment after its first write.
    void PlayUntilKilled() {
        EndRun();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        if (game == 0) {
            Prefs::Open(folder.Path());
            for (int first = std::stoi(Prefs::Get("paid").value_or("0")) + 1, count = first;; ++count) {
                Prefs::Set("paid", std::to_string(count));
                usleep(50);
                Prefs::Set("bought", std::to_string(count));
                count % 3 == 0 || count == first ? void(Prefs::Flush()) : Prefs::Commit();
                if (count == first) close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random.Range(0, 5000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }

    TempFolder folder;
    const fs::path file = folder.Path() / "save.db";
    RandomGenerator random{static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed())};
    Log::Capture log;
};

TEST_F(PrefsStore, ChangesSurviveARestart) {
    const std::string awkward("it's\0\xFF", 6);
    Prefs::Set("kept", "old");
    Prefs::Set("gone", "x");
    Prefs::Commit();
    Prefs::Set("kept", awkward);
    Prefs::Set("empty", "");
    Prefs::Delete("gone");
    Restart();
    EXPECT_EQ(Prefs::Get("kept"), awkward);
    EXPECT_EQ(Prefs::Get("empty"), "");
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(PrefsStore, ASecondGameIsRefusedUntilTheFirstEnds) {
    EXPECT_THROW(PrefsFile second(folder.Path()), std::runtime_error);
    EndRun();
    EXPECT_NO_THROW(PrefsFile second(folder.Path()));
}

TEST_F(PrefsStore, EveryFileThatIsNoDatabaseIsSetAside) {
    for (const std::string number : {"1", "2"}) {
        EndRun();
        std::ofstream(file) << "scribble" << number;
        Restart();
        Prefs::Set("key", number);
        EXPECT_TRUE(Prefs::Flush());
        EXPECT_TRUE(log.Contains("save.db.damaged-" + number));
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
        Prefs::Set("a", "lost");
        Restart();
        EXPECT_EQ(Prefs::Get("a"), "good");
        Prefs::Set("a", "older");
        Prefs::Set("b", "waited");
        EXPECT_FALSE(Prefs::Flush());
    }
    Prefs::Set("a", "newer");
    Restart();
    EXPECT_EQ(Prefs::Get("a"), "newer");
    EXPECT_EQ(Prefs::Get("b"), "waited");
    EXPECT_TRUE(log.Contains("Cannot save"));
    EXPECT_TRUE(log.Contains("works again"));
}

TEST_F(PrefsStore, AReadOnlyFolderIsPlayedFromAndSavedToLater) {
    for (const bool afterAKill : {false, true}) {
        Prefs::Set("paid", "1");
        afterAKill ? PlayUntilKilled() : EndRun();
        // As a copy of the folder may lack it.
        fs::remove(file.string() + "-shm");
        {
            const ReadOnly readOnly(folder.Path());
            Restart();
            EXPECT_EQ(std::stoi(Prefs::Get("paid").value()) > 1, afterAKill);
            Prefs::Set("paid", "0");
            EXPECT_FALSE(Prefs::Flush());
        }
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
        ASSERT_GT(paid, before);
    }
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

}  // namespace
