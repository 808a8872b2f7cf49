#!/bin/bash
# tidy.sh [FILE...]: runs clang-tidy over the given sources, or over all of src/. Any finding fails it.
# All of src/ takes minutes, which is why test.sh leaves it out. JOBS limits the files checked at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/set_up.sh

install_packages "${PLAY_PACKAGES[@]}" clang-tidy-19
[[ -e build/release/compile_commands.json ]] || cmake --preset release --log-level=WARNING >/dev/null

find "${@:-src}" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "${JOBS:-$(compile_jobs)}" clang-tidy-19 -p build/release --quiet --extra-arg=-fno-caret-diagnostics
echo "clang-tidy finds nothing."
