#!/bin/bash
# Installs what is missing, builds everything and runs all tests.
# The first argument may name another preset (sanitize, threads); the rest go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/setup.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
