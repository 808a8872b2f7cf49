#!/bin/bash
# Installs what is missing and runs every check: the format, the tests with and without the sanitizers, and
# the real program on a display of its own.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/set_up.sh

install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
install_pictures

step "Checking the format"
find . \( -name build -o -name node_modules -o -name .git \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 50 -P "$(nproc)" clang-format-19 --dry-run --Werror

# The assets do not depend on the compiler options, and baking them under the sanitizers is slow.
cmake --preset sanitize --log-level=WARNING -DMAGPIE_ASSETS_FROM="$PWD/build/release/assets" >/dev/null
for preset in release sanitize; do
  build "$preset"
  step "Testing build/$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done

step "Starting the real program"
scripts/check_program.sh build/release/magpie

step "All checks passed"
