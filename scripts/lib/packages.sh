# Sourced by scripts/play, scripts/test, scripts/bench, scripts/fuzz and scripts/soak: makes sure Debian's
# packages for building and running the game are installed. As root it installs what is missing; otherwise it prints the command.

FEATHERLINE_PACKAGES=(
  build-essential cmake ninja-build pkgconf
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libbullet-dev libsqlite3-dev libglm-dev libepoxy-dev
  libcli11-dev libfmt-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev libpng-dev libx11-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core imagemagick
  clang-14 libclang-rt-14-dev
)

# Both take the packages that one script needs beyond the common ones (the balance report's plotting).
featherline_missing_packages() {
  local package missing=()
  for package in "${FEATHERLINE_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  echo "${missing[@]}"
}

featherline_ensure_packages() {
  local missing
  missing=$(featherline_missing_packages "$@")
  [ -z "$missing" ] && return 0
  local command="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $missing"
  if [ "$(id -u)" -ne 0 ]; then
    echo "featherline: these Debian packages are missing: $missing" >&2
    echo "featherline: install them as root with:" >&2
    echo "  $command" >&2
    return 1
  fi
  echo "featherline: installing $missing" >&2
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null || {
    echo "featherline: the installation failed; try it by hand: $command" >&2
    return 1
  }
}

# How many compile and test jobs to run at once: every core unless FEATHERLINE_JOBS says otherwise (several
# checkouts building side by side on one machine share its cores and memory).
featherline_jobs() {
  echo "${FEATHERLINE_JOBS:-$(nproc)}"
}

# Configures (once) and builds one build folder. Usage: featherline_build DIR cmake-options...
featherline_build() {
  local dir=$1
  shift
  cmake -S "$FEATHERLINE_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || return 1
  cmake --build "$dir" --parallel "$(featherline_jobs)" -- -k 0 || return 1
}

# Configures (once) and builds the fuzz targets in build/fuzz with clang (libFuzzer needs it; tests/fuzz/).
featherline_build_fuzz() {
  local dir="$FEATHERLINE_ROOT/build/fuzz"
  cmake -S "$FEATHERLINE_ROOT/tests/fuzz" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null || return 1
  cmake --build "$dir" --parallel "$(featherline_jobs)" -- -k 0 || return 1
}
