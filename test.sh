#!/bin/bash
# Installs what is missing, builds everything and runs all tests.
# The first argument may name another preset (sanitize, threads); the rest go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/setup.sh
# The leak checker's tracer can crash at exit on the dynamic thread-local storage of a graphics driver that was
# unloaded, depending on where the build lies in memory; that storage is not followed, and all else is checked.
[[ $preset == sanitize ]] && export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
