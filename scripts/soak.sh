#!/bin/bash
# The long rounds of docs/robustness.md, on as many cores as the argument says, or on all.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}

scripts/setup.sh
for preset in release sanitize threads; do
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target soak --parallel "$jobs"
done

# PRESET HARNESS FIRST COUNT, shared out among the cores.
rounds() {
    local share=$((($4 + jobs - 1) / jobs)) end=$(($3 + $4)) first
    for ((first = $3; first < end; first += share)); do
        echo "$2 $((end - first < share ? end - first : share)) --first $first"
    done | xargs -P "$jobs" -L 1 "build/$1/bin/soak" | grep -v '^ *[0-9]* [a-z]*_' || failed+=" $1/$2"
}

failed=
rounds release kills 0 500
rounds release disks 0 60
# Only those two are about the disk.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
rounds release monkey 0 450
rounds sanitize monkey 450 50
rounds threads threads 0 12
rounds sanitize saves 0 10000
rounds sanitize data 0 2000

[ -z "$failed" ] || { echo "Failed:$failed"; exit 1; }
echo "Nothing was lost, and there was no dead end."
