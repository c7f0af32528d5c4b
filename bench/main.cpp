#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "memory_bench.h"

namespace {

// Google Benchmark reports a benchmark that gave up with an error, yet exits 0; one that no longer does its work
// must fail the run. This counts the errors on their way to the reporter that --benchmark_format asks for.
class FailureCountingReporter : public benchmark::BenchmarkReporter {
public:
    FailureCountingReporter() : shown(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return shown->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed += run.error_occurred ? 1 : 0;
        shown->ReportRuns(runs);
    }

    void Finalize() override { shown->Finalize(); }

    int failed = 0;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown;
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
