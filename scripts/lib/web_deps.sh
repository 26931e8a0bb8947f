# Sourced by scripts/web: builds, once, the libraries the browser build links (SDL2, FreeType, SDL2_ttf,
# SDL2_mixer, Bullet, SQLite) for WebAssembly from Debian's source packages, into build/web-deps/prefix.
# Emscripten's own ports cannot be used (Debian freezes its cache), so each library is configured with emcmake,
# cut down to what the game needs: static libraries, no tests or examples, no subsystem or format it does not
# use. A library is rebuilt only when its line below changes (its stamp holds the line).

FEATHERLINE_WEB_DEPS="$FEATHERLINE_ROOT/build/web-deps"
FEATHERLINE_WEB_PREFIX="$FEATHERLINE_WEB_DEPS/prefix"

# Source package and version of each library; a change here rebuilds it.
FEATHERLINE_WEB_SOURCES=(
  "libsdl2 2.26.5+dfsg-1"
  "freetype 2.12.1+dfsg-5+deb12u4"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "libsdl2-mixer 2.6.2+dfsg-2"
  "bullet 3.24+dfsg-2"
  "sqlite3 3.40.1-2+deb12u2"
)

# Fetches the Debian source packages through a private sources list made from the machine's own "deb" entries:
# the system's apt configuration is left as it is.
featherline_web_fetch_sources() {
  local dir="$FEATHERLINE_WEB_DEPS/sources" apt="$FEATHERLINE_WEB_DEPS/apt"
  local wanted=() entry
  for entry in "${FEATHERLINE_WEB_SOURCES[@]}"; do
    set -- $entry
    [ -d "$dir/$1" ] && [ "$(cat "$dir/$1/.version" 2>/dev/null)" = "$2" ] || wanted+=("$1=$2")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  mkdir -p "$apt/parts" "$apt/lists/partial" "$dir"
  local found=0 file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    grep -q '^URIs:.*debian' "$file" || continue
    sed 's/^Types: deb$/Types: deb-src/' "$file" >"$apt/parts/$(basename "$file")"
    found=1
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list >"$apt/parts/from-list.list"
    [ -s "$apt/parts/from-list.list" ] && found=1
  fi
  if [ $found -eq 0 ]; then
    echo "featherline: no Debian \"deb\" entry in /etc/apt to fetch the libraries' sources from" >&2
    return 1
  fi
  local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/parts"
                 -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User=root)
  echo "featherline: fetching the sources of ${wanted[*]}" >&2
  apt-get "${options[@]}" update -qq >/dev/null || { echo "featherline: apt-get update of the source lists failed" >&2; return 1; }
  local work="$FEATHERLINE_WEB_DEPS/download"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get "${options[@]}" source --download-only "${wanted[@]}" >/dev/null) || {
    echo "featherline: apt-get source failed for ${wanted[*]}" >&2
    return 1
  }
  for entry in "${wanted[@]}"; do
    local name=${entry%%=*} version=${entry#*=}
    local dsc
    dsc=$(ls "$work"/"${name}"_*.dsc | head -n 1)
    rm -rf "$dir/$name" "$work/unpacked"
    dpkg-source --no-check -x "$dsc" "$work/unpacked" >/dev/null || { echo "featherline: cannot unpack $dsc" >&2; return 1; }
    mv "$work/unpacked" "$dir/$name"
    echo "$version" >"$dir/$name/.version"
  done
  rm -rf "$work"
}

# Runs a build step quietly, keeping its output in a log that is shown when it fails.
featherline_web_step() {
  local name=$1 log="$FEATHERLINE_WEB_DEPS/logs/$1.log"
  shift
  mkdir -p "$FEATHERLINE_WEB_DEPS/logs"
  if ! "$@" >>"$log" 2>&1; then
    echo "featherline: building $name for the browser failed; the end of $log:" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
}

featherline_web_cmake() {
  local name=$1 source=$2
  shift 2
  local build="$FEATHERLINE_WEB_DEPS/build/$name"
  rm -rf "$build"
  # try_compile builds static libraries: every configure check then only compiles, which is what makes
  # SDL's hundreds of checks bearable (a link runs emscripten's whole JavaScript back end).
  featherline_web_step "$name" emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$FEATHERLINE_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$FEATHERLINE_WEB_PREFIX" \
    -DCMAKE_PREFIX_PATH="$FEATHERLINE_WEB_PREFIX" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@"
}

featherline_web_sdl2() {
  featherline_web_cmake sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON -DSDL_CCACHE=OFF -DSDL_THREADS=OFF -DSDL_HAPTIC=OFF \
    -DSDL_POWER=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_LOCALE=OFF -DSDL_RENDER=OFF -DSDL_DISKAUDIO=OFF \
    -DSDL_OFFSCREEN=OFF -DSDL_DUMMYVIDEO=OFF &&
    featherline_web_step sdl2 cmake --build "$FEATHERLINE_WEB_DEPS/build/sdl2" --target install
}

featherline_web_freetype() {
  featherline_web_cmake freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
    featherline_web_step freetype cmake --build "$FEATHERLINE_WEB_DEPS/build/freetype" --target install
}

featherline_web_sdl2_ttf() {
  featherline_web_cmake sdl2-ttf "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF &&
    featherline_web_step sdl2-ttf cmake --build "$FEATHERLINE_WEB_DEPS/build/sdl2-ttf" --target install
}

featherline_web_sdl2_mixer() {
  # The game's sounds are synthesised: no decoder at all.
  featherline_web_cmake sdl2-mixer "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF &&
    featherline_web_step sdl2-mixer cmake --build "$FEATHERLINE_WEB_DEPS/build/sdl2-mixer" --target install
}

featherline_web_bullet() {
  local build="$FEATHERLINE_WEB_DEPS/build/bullet"
  featherline_web_cmake bullet "$1" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DUSE_GLUT=OFF -DBUILD_EGL=OFF -DUSE_DOUBLE_PRECISION=OFF &&
    featherline_web_step bullet cmake --build "$build" --target LinearMath BulletCollision BulletDynamics || return 1
  # Only the three libraries the physics backend links, with their headers where Debian puts them.
  mkdir -p "$FEATHERLINE_WEB_PREFIX/lib" "$FEATHERLINE_WEB_PREFIX/include/bullet"
  cp "$build"/src/LinearMath/libLinearMath.a "$build"/src/BulletCollision/libBulletCollision.a \
    "$build"/src/BulletDynamics/libBulletDynamics.a "$FEATHERLINE_WEB_PREFIX/lib/"
  (cd "$1/src" && find . -name '*.h' -exec cp --parents {} "$FEATHERLINE_WEB_PREFIX/include/bullet/" \;)
}

featherline_web_sqlite() {
  local build="$FEATHERLINE_WEB_DEPS/build/sqlite"
  rm -rf "$build" && mkdir -p "$build"
  # The amalgamation is made by the source tree's own native tools (and tclsh), then compiled once with emcc.
  (cd "$build" && featherline_web_step sqlite "$1/configure" --disable-tcl --disable-readline &&
    featherline_web_step sqlite make sqlite3.c) || return 1
  featherline_web_step sqlite emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 -DSQLITE_DEFAULT_MEMSTATUS=0 &&
    featherline_web_step sqlite emar rcs "$FEATHERLINE_WEB_PREFIX/lib/libsqlite3.a" "$build/sqlite3.o" || return 1
  cp "$build/sqlite3.h" "$FEATHERLINE_WEB_PREFIX/include/"
}

# Builds the one library `name` unless its stamp says it is built from the same line already.
featherline_web_dep() {
  local name=$1 builder=$2 entry
  for entry in "${FEATHERLINE_WEB_SOURCES[@]}"; do
    set -- $entry
    [ "$1" = "$name" ] && break
  done
  local stamp="$FEATHERLINE_WEB_DEPS/stamps/$name"
  [ "$(cat "$stamp" 2>/dev/null)" = "$entry" ] && return 0
  local started=$SECONDS
  mkdir -p "$FEATHERLINE_WEB_PREFIX/lib" "$FEATHERLINE_WEB_PREFIX/include" "$FEATHERLINE_WEB_DEPS/stamps"
  rm -f "$FEATHERLINE_WEB_DEPS/logs/$name.log"
  "$builder" "$FEATHERLINE_WEB_DEPS/sources/$name" || return 1
  echo "$entry" >"$stamp"
  echo "featherline: built $name for the browser in $((SECONDS - started)) s" >&2
}

# Builds every library that is missing. Those that do not depend on each other build side by side: most of
# the time goes to configure checks, one process each.
featherline_web_deps() {
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
  featherline_web_fetch_sources || return 1
  local started=$SECONDS failed=0
  featherline_web_dep libsdl2 featherline_web_sdl2 &
  local sdl=$!
  featherline_web_dep freetype featherline_web_freetype &
  local freetype=$!
  featherline_web_dep bullet featherline_web_bullet &
  local bullet=$!
  featherline_web_dep sqlite3 featherline_web_sqlite &
  local sqlite=$!
  wait $sdl || failed=1
  wait $freetype || failed=1
  if [ $failed -eq 0 ]; then
    featherline_web_dep libsdl2-ttf featherline_web_sdl2_ttf &
    local ttf=$!
    featherline_web_dep libsdl2-mixer featherline_web_sdl2_mixer || failed=1
    wait $ttf || failed=1
  fi
  wait $bullet || failed=1
  wait $sqlite || failed=1
  [ $failed -eq 0 ] || return 1
  [ $((SECONDS - started)) -gt 1 ] && echo "featherline: the browser's libraries took $((SECONDS - started)) s" >&2
  return 0
}

# What the browser build needs beyond the desktop's packages: the compiler, tclsh (SQLite's amalgamation),
# dpkg-dev (unpacking source packages), Node.js for the server and the browser tests, and Chromium for them.
FEATHERLINE_WEB_PACKAGES=(emscripten tcl dpkg-dev nodejs chromium)

# Configures (once) and builds the game for the browser in build/web; the page and the program land in
# build/web/dist.
featherline_web_build() {
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
  local dir="$FEATHERLINE_ROOT/build/web"
  if [ ! -f "$dir/build.ninja" ]; then
    emcmake cmake -S "$FEATHERLINE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DFEATHERLINE_WEB_PREFIX="$FEATHERLINE_WEB_PREFIX" -DFEATHERLINE_TESTS=OFF >/dev/null || return 1
  fi
  cmake --build "$dir" --parallel "$(featherline_jobs)" || return 1
}

# The browser tests' driver (npm's playwright-core, which drives Debian's Chromium: no browser is downloaded),
# installed from tests/web/package-lock.json when it is missing or the lock has changed.
featherline_web_test_tools() {
  local dir="$FEATHERLINE_ROOT/tests/web"
  if [ -f "$dir/node_modules/.package-lock.json" ] && [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ]; then
    return 0
  fi
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || {
    echo "featherline: npm ci in tests/web failed (the browser test needs playwright-core)" >&2
    return 1
  }
}
