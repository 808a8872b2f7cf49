# Sourced by play.sh and test.sh, from the top of the checkout: installs what is missing, and nothing else.

PLAY_PACKAGES=(
  clang-19 lld-19 cmake ninja-build pkgconf
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libharfbuzz-dev libicu-dev libsqlite3-dev libpng-dev libzstd-dev
  nlohmann-json3-dev libpugixml-dev libfmt-dev libglm-dev
  librsvg2-dev libcairo2-dev libpolyclipping-dev libglu1-mesa-dev
  fonts-quicksand fonts-noto-cjk fonts-noto-core
  libgtest-dev libgmock-dev libbenchmark-dev tzdata
)
TEST_PACKAGES=(clang-format-19 libclang-rt-19-dev llvm-19 xvfb xauth xdotool x11-apps)

step() {
  printf '\n== %s\n' "$*"
}

fail() {
  echo "$*" >&2
  exit 1
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    fail "This needs root, and there is no sudo: $*"
  fi
}

install_packages() {
  command -v dpkg-query >/dev/null || fail "This script needs Debian 12. Elsewhere, install the like of: $*"
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  step "Installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_pictures() {
  local installed=node_modules/.installed-lock.json
  cmp --silent package-lock.json "$installed" && return 0
  command -v npm >/dev/null || install_packages nodejs npm ca-certificates
  step "Installing the picture package"
  npm ci --ignore-scripts --no-audit --no-fund
  cp package-lock.json "$installed"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  step "Building build/$preset"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --parallel "$(compile_jobs)" --target "${@:-all}"
}

# One job a core, unless the memory is too small for that many compilers.
compile_jobs() {
  local kilobytes_a_job=700000 cores available
  cores=$(nproc)
  available=$(awk '/^MemAvailable/ { print $2 }' /proc/meminfo)
  local affordable=$((available / kilobytes_a_job + 1))
  echo $((affordable < cores ? affordable : cores))
}
