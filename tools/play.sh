#!/usr/bin/env bash
# Builds the game and runs it. Arguments go to the game (e.g. --headless --frames 600).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/packages.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRH_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build" --target rotharvester -j "$(nproc)"
exec "$root/build/apps/rotharvester/rotharvester" "$@"
