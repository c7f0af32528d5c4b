#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <future>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/action_queue.h"
#include "engine/platform/calendar.h"
#include "engine/platform/crypto.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/settings.h"
#include "engine/platform/worker.h"

namespace {

struct Platform : testing::Test {
    ~Platform() override { EndRun(); }

    static void LoadSettings(const std::vector<std::string>& overrides) {
        Settings::Load(DataNode::Parse("url: ''\nads: {rate: 1, order: [a], editor: false}", "s.yaml"), overrides);
    }
};

TEST_F(Platform, OverridesReplaceNestedSettings) {
    LoadSettings({"url=it's: #a=b", "ads.rate=0.5", "ads.order=[b, c]"});
    EXPECT_EQ(Settings::Get<std::string>("url"), "it's: #a=b");
    EXPECT_EQ(Settings::Get<float>("ads.rate"), 0.5f);
    EXPECT_THAT(Settings::Get<std::vector<std::string>>("ads.order"), testing::ElementsAre("b", "c"));
    EXPECT_FALSE(Settings::Get<bool>("ads.editor"));
}

TEST_F(Platform, BadOverridesAreRefusedByName) {
    const std::pair<std::string, std::string> cases[] = {{"ads.speed=1", "ads.speed: there is no such setting"},
                                                         {"url.more=1", "url.more: there is no such setting"},
                                                         {"url", "expected KEY=VALUE"},
                                                         {"ads.rate=fast", "rate: expected a number"}};
    for (const auto& row : cases) {
        const auto load = [&] {
            LoadSettings({row.first});
            Settings::Get<float>("ads.rate");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::HasSubstr(row.second)));
    }
}

TEST_F(Platform, DatesParseOnlyInTheirExactForm) {
    const DateTime leapDay = DateTime::ParseDate("29/02/2028").value();
    EXPECT_EQ(leapDay.seconds, 1'835'395'200);
    EXPECT_EQ(leapDay.DayOfWeek(), 2);
    EXPECT_EQ(leapDay.AddDays(1).FormatDate(), "01/03/2028");
    for (const char* text : {"29/02/2027", "1/3/2026", "01/13/2026", "00/01/2026", "01-03-2026", "01/03/2026 ", ""}) {
        EXPECT_FALSE(DateTime::ParseDate(text)) << text;
    }
    EXPECT_FALSE(DateTime::ParseIso("2026-03-01T24:00:00Z"));
}

TEST_F(Platform, ASimulatedCalendarAddsUpFrames) {
    Calendar::Simulate(DateTime::ParseIso("2026-12-31T23:59:00Z").value());
    for (int frame = 0; frame < 3600; ++frame) Calendar::Advance(1.0 / 60);
    EXPECT_EQ(Calendar::UtcNow().FormatIso(), "2027-01-01T00:00:00Z");
}

TEST_F(Platform, AScreenRestsOnlyAfterAQuietMomentAndWakesAtOnce) {
    struct Frame {
        float seconds;
        bool input;
        bool worldMoving;
        float redrawn;
    };
    const Frame quiet{1 / 60.f, false, false, 0.1f};
    const Frame still{1 / 60.f, false, false, 0};
    const auto second = [](const Frame& frame) { return std::vector<Frame>(61, frame); };
    const auto then = [](std::vector<Frame> frames, const Frame& last) {
        frames.push_back(last);
        return frames;
    };
    const struct {
        const char* what;
        std::vector<Frame> frames;
        bool atRest;
    } cases[] = {
        {"a pulse for a second", second(quiet), true},
        {"nothing drawn for a second", second(still), true},
        {"a pulse for less than a second", std::vector<Frame>(50, quiet), false},
        {"a touch after a quiet second", then(second(quiet), {1 / 60.f, true, false, 0.1f}), false},
        {"a battle running", then(second(quiet), {1 / 60.f, false, true, 0.1f}), false},
        {"much of the window drawn again", then(second(quiet), {1 / 60.f, false, false, 0.6f}), false},
        {"a long stall", {{2, false, false, 0.1f}}, true},
    };
    for (const auto& [what, frames, atRest] : cases) {
        RestingPace pace;
        for (const Frame& frame : frames) pace.Note(frame.seconds, frame.input, frame.worldMoving, frame.redrawn);
        EXPECT_EQ(pace.IsAtRest(), atRest) << what;
        EXPECT_EQ(pace.FrameRate(60, 30), atRest ? 30 : 60) << what;
        EXPECT_EQ(pace.FrameRate(60, 0), 60) << what;
    }
}

TEST_F(Platform, Base64IsStrict) {
    for (const char* bytes : {"", "f", "fo", "foo"}) EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes);
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z!==", "=", " "})
        EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}

TEST_F(Platform, SettlingWaitsForJobsThatWorkersPostToEachOther) {
    const Log::Capture log;
    std::string done;
    Worker first, second;
    first.Post([] { throw std::runtime_error("broken job"); });
    first.Post([&] { done += 'a'; });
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
    outside.Post([&, reply = answer.get_future().share()] {
        hasBegun = true;
        reply.wait();
    });
    auto settling = std::async(std::launch::async, Worker::SettleAll);
    const bool settled = settling.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    answer.set_value();
    settling.get();
    Worker::HoldJobs(false);
    EXPECT_TRUE(settled) << "settling waited for the outside job to end";
    EXPECT_TRUE(hasBegun);
}

// As a process does whose display goes away: the windowing library calls exit() while the workers wait for jobs.
TEST_F(Platform, AProcessEndsByExitWhileWorkersWait) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* worker = new Worker;
        worker->Post([] {});
        Worker::SettleAll();
        std::exit(0);
    }
    int status = 0;
    pid_t ended = 0;
    for (int wait = 0; wait < 200 && ended == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = waitpid(child, &status, WNOHANG);
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    EXPECT_EQ(ended, child) << "the process hung in exit()";
}

TEST_F(Platform, ADrainRunsWhatItsActionsAddAndKeepsTheRestAfterAFailure) {
    ActionQueue queue;
    std::string done;
    std::thread([&] {
        queue.Enqueue([] { throw std::runtime_error("broken action"); });
        queue.Enqueue({});
        queue.Enqueue([&] { queue.Enqueue([&] { done += 'a'; }); });
    }).join();
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    EXPECT_EQ(done, "");
    queue.Drain();
    EXPECT_EQ(done, "a");
}

}  // namespace
