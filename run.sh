#!/usr/bin/env bash
# Installs what is missing, builds (Release) and starts the program.
# With no options it opens the built-in example project.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/kur.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tesmar_dravon
if [ $# -eq 0 ]; then
  set -- --ornek
fi
exec ./build/tesmar_dravon "$@"
