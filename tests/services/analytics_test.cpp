/*
 * Checks which events reach analytics.jsonl, in what form, and how the file is kept from growing
 * without bound. A test starts the game on the fixture's folder and runs frames so that the
 * service can report through onInitialized whether it is ready; what is logged earlier is lost.
 * Each test that reads the files back shuts the engine down first.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "engine/platform/calendar.h"
#include "framework/enums.h"
#include "services/service_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Analytics : public ServiceTest {
protected:
    // A file that doesn't exist gives no lines, so an empty result covers both a missing and an
    // empty file.
    std::vector<std::string> LinesOf(const char* name) {
        std::ifstream file(folder.Path() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    void NeverBecomesReady() {
        Start(folder);
        // An optional tells "answered no" from "never answered": if the callback doesn't run, the
        // comparison with false fails. The callback holds a reference to this local, so the engine
        // is shut down before the method returns.
        std::optional<bool> ready;
        AnalyticsUtils::Instance().onInitialized = [&](bool outcome) { ready = outcome; };
        RunFrames();
        AnalyticsUtils::LogEventsAPI("event");

        EXPECT_EQ(ready, false);
        EXPECT_THAT(Events(), IsEmpty());
        EXPECT_TRUE(log.Contains("dependency check failed"));
        Engine::ShutDown();
    }
};

TEST_F(Analytics, WritesWhatIsSentOnceReadyWithParametersAsText) {
    Start(folder);
    Calendar::Simulate(*DateTime::ParseIso("2026-03-01T09:00:00Z"));
    std::optional<bool> ready;
    AnalyticsUtils::Instance().onInitialized = [&](bool outcome) { ready = outcome; };
    AnalyticsUtils::LogEventsAPI("too_early");
    RunFrames();
    EXPECT_EQ(ready, true);

    AnalyticsUtils::LogEventsAPI("plain");
    AnalyticsUtils::LogEventsAPI("full", {{"map", -3}, {"result", true}, {"kind", CardType::POWER}, {"at", "a\"\n"}});
    AnalyticsUtils::LogError("odd");
    AnalyticsUtils::LogException(std::runtime_error("broken"));
    // Only the two named events are counted; the error and the exception go to the file alone.
    // Reading the events also takes them away, so the second call finds none.
    EXPECT_EQ(Events().size(), 2u);
    EXPECT_THAT(Events(), IsEmpty());
    Engine::ShutDown();

    // Every parameter is written as a string: -3 becomes "-3", true becomes "True" and an enum its
    // name, while quotes and line breaks are escaped to keep one record per line.
    const std::string time = R"({"time":"2026-03-01T09:00:00Z",)";
    EXPECT_THAT(
        LinesOf("analytics.jsonl"),
        ElementsAre(time + R"("name":"plain","params":{}})",
                    time + R"("name":"full","params":{"map":"-3","result":"True","kind":"POWER","at":"a\"\n"}})",
                    time + R"("log":"odd"})", time + R"("exception":"broken"})"));
}

TEST_F(Analytics, SendsNothingInTheEditor) {
    Start(folder, {"editor=true"});
    RunFrames();
    AnalyticsUtils::LogEventsAPI("event");
    AnalyticsUtils::LogError("odd");
    Engine::ShutDown();
    EXPECT_THAT(LinesOf("analytics.jsonl"), IsEmpty());
}

// A pipe would hold the worker that opens it, and the game's end with it, for ever.
TEST_F(Analytics, NeverBecomesReadyWithoutItsFile) {
    for (const bool isPipe : {false, true}) {
        SCOPED_TRACE(isPipe ? "a pipe" : "a directory");
        const std::string path = (folder.Path() / "analytics.jsonl").string();
        // The first round leaves a directory at this path, which would make mkfifo fail in the
        // second.
        std::filesystem::remove_all(path);
        ASSERT_EQ(isPipe ? mkfifo(path.c_str(), 0600) : mkdir(path.c_str(), 0700), 0);
        NeverBecomesReady();
    }
}

TEST_F(Analytics, TheFileStaysBoundedOverManyRunsAndKeepsTheNewest) {
    // With its other fields each line is a little over a tenth of the limit, so nine fit into a
    // file and a tenth does not. The 20 events split into 9 + 9 + 2: the first nine are dropped
    // when the file is rolled over again, the next nine are in the old file, and the last two,
    // both of run 4, are in the current one.
    const std::string ballast(AnalyticsService::MAX_FILE_BYTES / 10, 'x');
    for (int run = 0; run < 5; ++run) {
        Start(folder);
        RunFrames();
        for (int i = 0; i < 4; ++i) AnalyticsUtils::LogEventsAPI("run" + std::to_string(run), {{"ballast", ballast}});
    }
    Engine::ShutDown();

    EXPECT_EQ(LinesOf("analytics.old.jsonl").size(), 9u);
    EXPECT_THAT(LinesOf("analytics.jsonl"), ElementsAre(HasSubstr("run4"), HasSubstr("run4")));
}

}  // namespace
