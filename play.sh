#!/bin/bash
# Installs what is missing, builds the game, bakes its assets and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/set_up.sh

install_packages "${PLAY_PACKAGES[@]}"
install_pictures
build release magpie
exec build/release/magpie
