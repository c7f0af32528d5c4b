#!/bin/bash
# Starts the real game on the current display, and checks that it opens a window and leaves cleanly on SIGTERM.
set -euo pipefail
cd "$(dirname "$0")/.."
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

build/release/bin/crownmarch --save-dir "$save" &
game=$!
timeout 30 xdotool search --sync --name '^Crownmarch$' >/dev/null
sleep 6
kill -TERM "$game"
wait "$game"
test -s "$save/save.db"
echo "The game opened its window and shut down cleanly."
