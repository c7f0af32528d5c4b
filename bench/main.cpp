#include <benchmark/benchmark.h>

#include <cstdlib>

#include "memory_bench.h"

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == WEIGH_BATTLES_FLAG) {
        WeighBattles();
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
