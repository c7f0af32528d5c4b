/*
 * Checks settings, dates, the simulated clock, frame pacing, base64, worker threads, the action
 * queue and the opening of a database, each through its public calls. Several of these are reached
 * through static functions, so the tests share a fixture that ends the run after each of them. The
 * tests with threads put a time limit on whatever might hang, so that a wait without end shows as
 * a failure and does not stop the whole suite.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/action_queue.h"
#include "engine/platform/calendar.h"
#include "engine/platform/crypto.h"
#include "engine/platform/database.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/settings.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/worker.h"

namespace {

struct Platform : testing::Test {
    // gtest destroys the fixture after a failed test too, so a failure still ends its run.
    ~Platform() override { EndRun(); }

    static void LoadSettings(const std::vector<std::string>& overrides) {
        // Overrides land on this same small document each time: a string, and under `ads` a
        // number, a list and a boolean.
        Settings::Load(DataNode::Parse("url: ''\nads: {rate: 1, order: [a], editor: false}", "s.yaml"), overrides);
    }
};

TEST_F(Platform, OverridesReplaceNestedSettings) {
    // The key ends at the first '='. The text after it keeps its quote, colon, hash and second '='
    // as they stand, while "[b, c]" becomes a list.
    LoadSettings({"url=it's: #a=b", "ads.rate=0.5", "ads.order=[b, c]"});
    EXPECT_EQ(Settings::Get<std::string>("url"), "it's: #a=b");
    EXPECT_EQ(Settings::Get<float>("ads.rate"), 0.5f);
    EXPECT_THAT(Settings::Get<std::vector<std::string>>("ads.order"), testing::ElementsAre("b", "c"));
    // Not overridden: changing its neighbours must leave it in place.
    EXPECT_FALSE(Settings::Get<bool>("ads.editor"));
}

TEST_F(Platform, BadOverridesAreRefusedByName) {
    const std::pair<std::string, std::string> cases[] = {{"ads.speed=1", "ads.speed: there is no such setting"},
                                                         {"url.more=1", "url.more: there is no such setting"},
                                                         {"url", "expected KEY=VALUE"},
                                                         {"ads.rate=fast", "rate: expected a number"}};
    for (const auto& row : cases) {
        // Loading and reading stand in one callable, so a row passes whichever of the two steps
        // throws.
        const auto load = [&] {
            LoadSettings({row.first});
            Settings::Get<float>("ads.rate");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::HasSubstr(row.second)));
    }
}

TEST_F(Platform, DatesParseOnlyInTheirExactForm) {
    const DateTime leapDay = DateTime::ParseDate("29/02/2028").value();
    // 29 February 2028 is day 21243 after 1 January 1970, and 21243 * 86400 gives this number. It
    // is a Tuesday, so Monday counts as 1.
    EXPECT_EQ(leapDay.seconds, 1'835'395'200);
    EXPECT_EQ(leapDay.DayOfWeek(), 2);
    EXPECT_EQ(leapDay.AddDays(1).FormatDate(), "01/03/2028");
    // Each text breaks one rule: no leap year, no leading zeros, month 13, day 0, other
    // separators, a trailing space, nothing at all.
    for (const char* text : {"29/02/2027", "1/3/2026", "01/13/2026", "00/01/2026", "01-03-2026", "01/03/2026 ", ""}) {
        EXPECT_FALSE(DateTime::ParseDate(text)) << text;
    }
    EXPECT_FALSE(DateTime::ParseIso("2026-03-01T24:00:00Z"));
}

TEST_F(Platform, ASimulatedCalendarAddsUpFrames) {
    Calendar::Simulate(DateTime::ParseIso("2026-12-31T23:59:00Z").value());
    // 3600 steps of 1/60 make 60 seconds. 1/60 has no exact binary form, yet the sum must come out
    // at the full minute and not a second short.
    for (int frame = 0; frame < 3600; ++frame) Calendar::Advance(1.0 / 60);
    EXPECT_EQ(Calendar::UtcNow().FormatIso(), "2027-01-01T00:00:00Z");
}

// A second with no touch, no moving world and no large redraw brings the resting rate; any of them brings the target
// rate back at once, and the second starts again.
TEST_F(Platform, AScreenRestsAfterAQuietSecondAndStirsAtOnce) {
    struct Frame {
        float seconds;
        bool hadInput, isWorldMoving;
        float redrawnShare;
        int rate;
        std::string_view what;
    };
    // The rows go through one pace in order, so each builds on the quiet time before it: 0.6 + 0.4
    // reaches the second, 0.99 does not, and 0.02 more does. Half the window still counts as
    // quiet, 0.6 of it does not.
    const Frame frames[] = {
        {0.6f, false, false, 0.1f, 60, "quiet for less than a second"},
        {0.4f, false, false, 0.5f, 30, "quiet for a second, half the window redrawn"},
        {0.5f, false, false, 0, 30, "still quiet"},
        {1 / 60.0f, true, false, 0, 60, "a touch"},
        {0.99f, false, false, 0, 60, "quiet again for less than a second"},
        {0.02f, false, false, 0, 30, "and then a second"},
        {1 / 60.0f, false, true, 0, 60, "a world that moves"},
        {1, false, false, 0, 30, "a second after it stopped"},
        {1 / 60.0f, false, false, 0.6f, 60, "more than half the window redrawn"},
        {-1, false, false, 0, 60, "a clock that went back"},
    };
    RestingPace pace;
    for (const auto& [seconds, hadInput, isWorldMoving, redrawnShare, rate, what] : frames) {
        pace.Note(seconds, hadInput, isWorldMoving, redrawnShare);
        EXPECT_EQ(pace.FrameRate(60, 30), rate) << what;
        EXPECT_EQ(pace.IsAtRest(), rate == 30) << what;
        // A resting rate of 0 turns resting off, even for a pace that is at rest.
        EXPECT_EQ(pace.FrameRate(60, 0), 60) << what;
    }
}

TEST_F(Platform, Base64IsStrict) {
    // Lengths 0 to 3 cover each padding: "f" gives "Zg==", "fo" gives "Zm8=" and "foo" needs none.
    for (const char* bytes : {"", "f", "fo", "foo"}) EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes);
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z!==", "=", " "})
        EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}

TEST_F(Platform, SettlingWaitsForJobsThatWorkersPostToEachOther) {
    const Log::Capture log;
    std::string done;
    Worker first, second;
    // A job that throws must be logged and must not keep the jobs behind it from running.
    first.Post([] { throw std::runtime_error("broken job"); });
    first.Post([&] { done += 'a'; });
    // The second worker has nothing to do until this job runs, so settling cannot look at each
    // worker just once. 'a' is added before 'b' is even posted, which is why a plain string will
    // do.
    first.Post([&] { second.Post([&] { done += 'b'; }); });
    Worker::SettleAll();
    EXPECT_EQ(done, "ab");
    EXPECT_TRUE(log.Contains("broken job"));
}

TEST_F(Platform, HeldJobsBeginOnlyWhileSettling) {
    Worker::HoldJobs(true);
    std::atomic<int> done = 0;
    Worker worker;
    worker.Post([&] { ++done; });
    // Gives the worker time to begin wrongly; that nothing happens can only be seen by waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(done, 0);
    Worker::SettleAll();
    EXPECT_EQ(done, 1);
    Worker::HoldJobs(false);
}

// Held, the outside job can only begin once settling is under way. Its answer comes only after settling, so a settling
// that waited for the job's end would never end: the test then fails, once it has waited forty times the patience
// that settling owes such a job, and lets the job end.
TEST_F(Platform, SettlingWaitsForAnOutsideJobOnlyAWhile) {
    std::promise<void> answer;
    std::atomic<bool> hasBegun = false;
    Worker outside(Worker::Kind::Outside);
    Worker::HoldJobs(true);
    // A shared_future can be copied, and so can the closure that holds it; a plain future would
    // make it move-only.
    outside.Post([&, reply = answer.get_future().share()] {
        hasBegun = true;
        reply.wait();
    });
    auto settling = std::async(std::launch::async, Worker::SettleAll);
    const bool settled = settling.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Must come before get(), which would otherwise wait for ever on a settling that waits for the
    // job.
    answer.set_value();
    settling.get();
    Worker::HoldJobs(false);
    EXPECT_TRUE(settled) << "settling waited for the outside job to end";
    EXPECT_TRUE(hasBegun);
}

TEST_F(Platform, ADrainRunsWhatItsActionsAddAndKeepsTheRestAfterAFailure) {
    ActionQueue queue;
    std::string done;
    std::thread([&] {
        queue.Enqueue([] { throw std::runtime_error("broken action"); });
        queue.Enqueue({});
        queue.Enqueue([&] { queue.Enqueue([&] { done += 'a'; }); });
    }).join();
    // The first drain stops at the action that throws. The second goes on behind it, passes the
    // empty action, and also runs the one that was added while draining.
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    EXPECT_EQ(done, "");
    queue.Drain();
    EXPECT_EQ(done, "a");
}

// SQLite would wait for ever to open a pipe; a directory in the place of a helper made its errors hard to read.
TEST_F(Platform, ADatabaseWhoseFileOrHelperIsNoFileIsRefusedAtOnceByName) {
    for (const char* part : {"", "-wal", "-shm", "-journal"}) {
        for (const bool isPipe : {true, false}) {
            const TempFolder folder;
            const std::string file = (folder.Path() / "board.db").string(), odd = file + part;
            ASSERT_EQ(isPipe ? mkfifo(odd.c_str(), 0600) : mkdir(odd.c_str(), 0700), 0);
            // On a thread of its own, which a wait for ever is left to.
            std::packaged_task<std::string()> open([file] {
                try {
                    const Database database(file, "CREATE TABLE IF NOT EXISTS t(x)");
                    return std::string("opened");
                } catch (const DatabaseError& error) {
                    return std::string(error.what());
                }
            });
            std::future<std::string> opening = open.get_future();
            // Detached, since joining a thread stuck in an open would hang the test. The task
            // holds its own copy of `file` because it may outlive this turn of the loop.
            std::thread(std::move(open)).detach();
            ASSERT_EQ(opening.wait_for(std::chrono::seconds(10)), std::future_status::ready) << odd << " held it";
            EXPECT_EQ(opening.get(), fmt::format("{} is {}, not a file", odd, isPipe ? "a named pipe" : "a directory"));
        }
    }
}

}  // namespace
