#!/usr/bin/env bash
# Installs what is missing, builds a Release program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_TESTS=OFF -DTARVO_BENCH=OFF 2>&1 |
  sed -e '/^-- \(Detecting\|Check for working\|Performing Test\|Looking for\)/d'
cmake --build build/release --target tarvo
exec ./build/release/src/tarvo "$@"
