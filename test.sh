#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; the exit code is the result.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/kur.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Qt's runtime folder lives only as long as the run.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
