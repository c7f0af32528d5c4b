#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "memory_bench.h"

namespace {

// Google Benchmark reports a benchmark that gave up with an error, yet exits 0; one that no longer does its work
// must fail the run.
class FailureCountingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed += run.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(runs);
    }

    int failed = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == WEIGH_BATTLES_FLAG) {
        WeighBattles();
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    FailureCountingReporter reporter;
    const bool ran = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
    return ran && reporter.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
