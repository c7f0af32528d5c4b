#!/bin/bash
# Installs what is missing of the packages that building needs, and of any further ones given as arguments.
set -euo pipefail

packages=(g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri
    libbox2d-dev libsqlite3-dev libssl-dev nlohmann-json3-dev libyaml-cpp-dev libcpp-httplib-dev libmicrohttpd-dev
    libfmt-dev libspdlog-dev libcli11-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-league-spartan fonts-dejavu-core iso-flags-png-320x240 tzdata strace "$@")

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. The build needs the likes of:" >&2
    echo "  ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo here. Ask root to install these packages." >&2; exit 1; }
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
