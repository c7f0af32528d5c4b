# The benchmarks answer in each of their library's formats, on the screen and in a file.
# Run as: cmake -DBENCH=<bench> -DOUT=<folder> -P formats_check.cmake

set(filter --benchmark_filter=^PhysicsFloor/70$ --benchmark_min_time=0.001)

function(run_bench)
    execute_process(COMMAND ${BENCH} ${filter} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE shown ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "bench ${ARGN} failed (${status}):\n${shown}${errors}")
    endif()
    set(shown "${shown}" PARENT_SCOPE)
endfunction()

function(expect_json text where)
    string(JSON name ERROR_VARIABLE fault GET "${text}" benchmarks 0 name)
    if(fault OR NOT name STREQUAL "PhysicsFloor/70")
        message(FATAL_ERROR "${where} is not the benchmark in JSON (${fault}):\n${text}")
    endif()
endfunction()

function(expect_csv text where)
    if(NOT text MATCHES "(^|\n)name,iterations,real_time,[^\n]*\n\"PhysicsFloor/70\",[0-9]+,")
        message(FATAL_ERROR "${where} is not the benchmark in CSV:\n${text}")
    endif()
endfunction()

function(expect_console text where)
    if(NOT text MATCHES "Benchmark +Time +CPU +Iterations" OR NOT text MATCHES "\nPhysicsFloor/70 +[0-9.]+ ms")
        message(FATAL_ERROR "${where} is not the console table:\n${text}")
    endif()
endfunction()

run_bench(--benchmark_format=json)
expect_json("${shown}" "The screen")
run_bench(--benchmark_format=csv)
expect_csv("${shown}" "The screen")
run_bench(--benchmark_format=console --benchmark_color=false)
expect_console("${shown}" "The screen")

file(MAKE_DIRECTORY ${OUT})
foreach(format json csv console)
    set(file ${OUT}/bench_out.${format})
    file(REMOVE ${file})
    run_bench(--benchmark_format=console --benchmark_color=false --benchmark_out=${file} --benchmark_out_format=${format})
    expect_console("${shown}" "The screen beside a ${format} file")
    file(READ ${file} written)
    cmake_language(CALL expect_${format} "${written}" "The ${format} file")
endforeach()

# A name that matches nothing runs nothing, which fails.
execute_process(COMMAND ${BENCH} --benchmark_filter=^NoSuchBenchmark$ --benchmark_format=json
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0)
    message(FATAL_ERROR "bench ran nothing, yet succeeded")
endif()
