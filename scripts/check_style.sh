#!/bin/bash
# Checks the formatting, and that includes point down the list of folders in docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/.."

find src server tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

grep -rn '^#include' src | awk -F: '
    function rank(path,    i) {
        for (i = 1; i <= count; i++) if (index(path, folders[i] "/") == 1) return i
        return 0
    }
    BEGIN { count = split("app battle_ui home/battle_tab daily progression home tutorial battle services config save framework engine", folders, " ") }
    {
        file = substr($1, 5)
        included = substr($3, 11)
        if (rank(included) && rank(included) < rank(file)) { print $0 "  <- points upwards"; failed = 1 }
        if (included ~ /^(SDL|box2d)/ && file !~ /^engine\//) { print $0 "  <- belongs in the engine"; failed = 1 }
    }
    END { exit failed }'
echo "The style is sound."
