#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; the exit code is the result.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/kur.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Qt's runtime folder, and the settings, caches and data that Qt and the
# libraries under test keep per user (a file dialog's history, font caches),
# live only as long as the run: nothing lands in the home folder.
calisma="$(mktemp -d)"
trap 'rm -rf "$calisma"' EXIT
mkdir -m 700 "$calisma/runtime" "$calisma/config" "$calisma/cache" "$calisma/data"
export XDG_RUNTIME_DIR="$calisma/runtime" XDG_CONFIG_HOME="$calisma/config"
export XDG_CACHE_HOME="$calisma/cache" XDG_DATA_HOME="$calisma/data"
cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
