#!/usr/bin/env bash
# The Windows program, made here on Linux, in one command:
#   Qt for Windows from Debian's qt6-base source (built once per machine and cached),
#   Ortavi.exe, KVL.dll and the whole suite cross-built with mingw-w64 and run under Wine,
#   the program folder (cmake --install), a portable .zip and the per-user installer (NSIS),
#   and the program and the installer tried under Wine on a virtual X server.
# Everything lands in out/windows-cross/: Ortavi/ (the program folder), Ortavi-6.04-win64.zip
# and Ortavi-6.04-setup.exe.
#
# Usage: tools/windows.sh [<linux-program-folder>]
#   With a Linux program folder (such as build/), the check also compares the profile the
#   Windows program saves with the one the Linux program saves for the same keystrokes.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ortavi_need windows

stage_started=$(date +%s)
stage() {
    local now
    now=$(date +%s)
    if [ -n "${stage_name:-}" ]; then echo "== windows: $stage_name took $(( now - stage_started )) s"; fi
    stage_name="$1"
    stage_started=$now
    echo "== windows: $1"
}

stage "Qt for Windows"
ORTAVI_QT_WINDOWS="$(bash tools/qt-windows.sh)"
export ORTAVI_QT_WINDOWS
export WINEPREFIX="${WINEPREFIX:-$PWD/out/wineprefix}" WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true

stage "build"
cmake --preset windows-cross >/dev/null
cmake --build --preset windows-cross

stage "the suite under Wine"
ctest --preset windows-cross

stage "program folder, .zip and installer"
build=out/windows-cross
rm -rf "$build/Ortavi"
cmake --install "$build" --prefix "$build/Ortavi" >/dev/null
(cd "$build" && cpack -G ZIP -B "$PWD/packages" >/dev/null)
zip="$(ls "$build"/packages/*.zip)"
mv "$zip" "$build/"
zip="$build/$(basename "$zip")"

# The installer's file list, from the program folder as installed.
files="$build/installer-files.nsh"
{
    echo '!macro InstallFiles'
    (cd "$build/Ortavi" && find . -type d | sort) | while read -r dir; do
        rel="${dir#./}"; rel="${rel#.}"
        echo "  SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\""
        (cd "$build/Ortavi" && find "$dir" -maxdepth 1 -type f | sort) | while read -r f; do
            echo "  File \"$PWD/$build/Ortavi/${f#./}\""
        done
    done
    echo '!macroend'
    echo '!macro UninstallFiles'
    (cd "$build/Ortavi" && find . -type f | sort) | while read -r f; do
        f="${f#./}"
        echo "  Delete \"\$INSTDIR\\${f//\//\\}\""
    done
    (cd "$build/Ortavi" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
        d="${d#./}"
        echo "  RMDir \"\$INSTDIR\\${d//\//\\}\""
    done
    echo '!macroend'
} >"$files"
installer="$build/Ortavi-6.04-setup.exe"
makensis -V2 -DSTAGE="$PWD/$build/Ortavi" -DFILES="$PWD/$files" -DOUTFILE="$PWD/$installer" \
    -DICON="$PWD/app/resources/icon/ortavi.ico" dist/windows/ortavi.nsi
echo "program folder: $(du -sh "$build/Ortavi" | cut -f1), $(find "$build/Ortavi" -type f | wc -l) files"
echo "portable .zip:  $zip ($(du -h "$zip" | cut -f1))"
echo "installer:      $installer ($(du -h "$installer" | cut -f1))"

stage "the program and the installer under Wine"
bash tools/windows-check.sh "$build/Ortavi" "$installer" ${1:+"$1"}
stage "done"
