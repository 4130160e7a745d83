#!/usr/bin/env bash
# Builds Qt for Windows (mingw-w64) from Debian's own qt6-base source, once per machine, and
# prints the folder it is installed in.
#
# The folder lives in a cache outside the work tree, named by Qt's version, the compiler and a
# digest of the options and the toolchain, so that a second run finds it and returns at once:
#   ${ORTAVI_CACHE:-${XDG_CACHE_HOME:-~/.cache}/ortavi}/qt-<version>-mingw-<digest>
# Only what the program uses is built: Core, Gui, Widgets, Network (the single-instance pipe),
# PrintSupport, Test (the window tests), the windows and offscreen platform plugins, the
# windowsvista style. The host tools (moc, rcc, uic) are Debian's, of the same version.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/tools/deps.sh"
ortavi_need qtwindows

qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/+.*//; s/-.*//')"
compiler_version="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"
# What Qt is configured with; the cache folder's name carries a digest of these and of the
# toolchain, so a change to either builds a new Qt beside the old one.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_openssl=OFF
    # Debian's source leaves out the third-party tablet (wintab) headers.
    # Direct2D stays on: without it the DirectWrite font engine is left out of Gui, and the
    # Windows print engine, which uses it, does not link.
    -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_sql_sqlite=OFF -DFEATURE_networklistmanager=OFF
    # The windows platform plugin of 6.4 does not compile without OpenGL; it loads it
    # dynamically, so nothing is needed at run time.
    -DFEATURE_opengl=ON -DFEATURE_opengl_dynamic=ON
    -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_accessibility=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
)
digest="$( { printf '%s\n' "${qt_options[@]}"; cat "$here/cmake/mingw-w64.cmake"; } | sha256sum | cut -c1-10)"
cache="${ORTAVI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ortavi}"
prefix="$cache/qt-$qt_version-mingw$compiler_version-$digest"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

log() { echo "qt-windows: $*" >&2; }
started=$(date +%s)
# An interrupted build goes on where it stopped: the work folder is kept until Qt is installed.
work="$cache/qt-build-$digest"
rm -rf "$prefix"
mkdir -p "$work"

# The source package: a deb-src entry for the suites the machine already installs from.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    log "adding a deb-src entry for Debian's source packages"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo tee /etc/apt/sources.list.d/ortavi-deb-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    $sudo apt-get update -qq
fi
src="$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n1)"
if [ -z "$src" ]; then
    log "fetching qt6-base $qt_version source"
    (cd "$work" && apt-get source -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)" >&2)
    src="$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n1)"
fi
[ -n "$src" ] || { log "the source package did not unpack"; exit 1; }

# Qt records its toolchain file; a copy inside the installed folder keeps it valid wherever
# the project is checked out.
mkdir -p "$prefix"
cp "$here/cmake/mingw-w64.cmake" "$prefix/mingw-w64.cmake"

log "configuring"
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}" \
    >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }

log "building (about 20-25 minutes on 2 cores)"
cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; exit 1; }

rm -rf "$work"
touch "$prefix/.complete"
log "Qt for Windows built in $(( $(date +%s) - started )) s, $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"
