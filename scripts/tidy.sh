#!/bin/bash
# Runs clang-tidy over src/, server/ and tools/, or over the .cpp files given. JOBS limits the cores it takes.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's default version cannot read GCC 12's ranges, and this one is many times faster: it skips library headers.
tidy=clang-tidy-22
scripts/setup.sh $tidy
# It cannot read the headers that GCC precompiles, so it takes its compile commands from a build folder of its own.
cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null

files=("$@")
((${#files[@]})) || mapfile -t files < <(find src server tools -name '*.cpp')
printf '%s\n' "${files[@]}" | xargs -d '\n' -P "${JOBS:-$(nproc)}" -n 1 $tidy -p build/tidy --quiet
echo "clang-tidy finds nothing."
