#!/bin/bash
# Installs what is missing, builds the game and opens it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

(
    cd "$root"
    scripts/setup.sh
    cmake --preset release --log-level=WARNING >/dev/null
    cmake --build --preset release --target crownmarch
)
exec "$root/build/release/bin/crownmarch" "$@"
