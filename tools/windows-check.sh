#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine on a virtual X server (Xvfb), driven with
# xdotool:
#  1. the portable program folder: Ortavi.exe starts and shows its main window; a person typed
#     in and saved (Ctrl+S), then «Расчёт» shows the result window. Then the files: ortavi.ini
#     in CR LF lines with Mach=1, and users.dat byte for byte what the Linux program writes for
#     the same keystrokes (when a Linux program folder is given);
#  2. the installer: a silent per-user install into %LOCALAPPDATA%\Programs\Ortavi, the Start-menu
#     shortcut and the uninstaller's registration, the installed program starts, and a silent
#     uninstall leaves only the user's files (users.dat, settings.ini).
# Screenshots: docs/screenshots/windows-main-window.png and windows-result-window.png.
#
# Usage: tools/windows-check.sh <windows-program-folder> <installer.exe> [<linux-program-folder>]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$(cd "$1" && pwd)"
installer="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
linux_program="${3:+$(cd "$3" && pwd)}"

export WINEPREFIX="${WINEPREFIX:-$root/out/wineprefix}" WINEDEBUG=-all
work="$(mktemp -d)"
display=":$(( 90 + RANDOM % 9 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
sleep 1
wineboot -i >/dev/null 2>&1 || true

fail() { echo "windows-check: FAILED: $*" >&2; exit 1; }
ok() { echo "windows-check: ok: $*"; }

# The main window's title runs points in front of "Ortavi" every second.
main_window() {
    local deadline=$(( $(date +%s) + ${2:-90} )) id
    while [ "$(date +%s)" -lt "$deadline" ]; do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 1
    done
    return 1
}

# The same keystrokes on either program: name, day 15, month March, year 1990, height 175,
# weight 70, male; Ctrl+S saves the person; then Tab to «Расчёт» and Enter.
type_person() {
    local window="$1"
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 0.5
    xdotool type --delay 80 "Ivan"
    xdotool key Tab; xdotool type --delay 80 "15"
    xdotool key Tab Down Down Down
    xdotool key Tab; xdotool type --delay 80 "1990"
    xdotool key Tab; xdotool key --delay 20 --repeat 75 Right
    xdotool key Tab; xdotool key --delay 20 --repeat 50 Right
    xdotool key Tab space
    sleep 0.5
    xdotool key ctrl+s
    sleep 1
    xdotool key Tab Tab
    xdotool key Return
}

run_person() { # <label> <folder> <command...>
    local label="$1" folder="$2"
    shift 2
    (cd "$folder" && exec "$@" >/dev/null 2>&1) &
    pids+=($!)
    local window
    window="$(main_window '^\.*Ortavi$')" || fail "$label: no main window titled \"Ortavi\""
    ok "$label: main window shown"
    sleep 2
    [ "$label" = windows ] && import -window root "$root/docs/screenshots/windows-main-window.png"
    type_person "$window"
    local result
    result="$(main_window '^Итого\.\.\.$' 30)" || {
        import -window root "$work/$label-no-result.png"
        cp "$work/$label-no-result.png" "$root/out/" 2>/dev/null || true
        fail "$label: no result window after «Расчёт» (screen in out/$label-no-result.png)"
    }
    ok "$label: result window shown"
    sleep 1
    [ "$label" = windows ] && import -window root "$root/docs/screenshots/windows-result-window.png"
    xdotool key --window "$result" Escape 2>/dev/null || true
}

program_copy() { # <from> <to>
    mkdir -p "$2"
    cp -r "$1"/. "$2"/
    rm -f "$2"/users.dat "$2"/settings.ini "$2"/ortavi.ini "$2"/tmp.dat
}

# 1. The portable program folder.
program_copy "$program" "$work/windows"
run_person windows "$work/windows" wine "$work/windows/Ortavi.exe"
wineserver -k 2>/dev/null || true
sleep 1
ini="$work/windows/ortavi.ini"
[ -f "$ini" ] || fail "no ortavi.ini in the program folder"
grep -q $'^Mach=1\r$' "$ini" || fail "ortavi.ini has no line Mach=1 ending in CR LF: $(od -c "$ini" | head -n 5)"
[ "$(grep -c $'\r$' "$ini")" -eq "$(wc -l <"$ini")" ] || fail "ortavi.ini has lines without CR LF"
ok "ortavi.ini: $(wc -l <"$ini") lines, all CR LF, Mach=1"
[ -f "$work/windows/users.dat" ] || fail "Ctrl+S wrote no users.dat"
[ "$(stat -c %s "$work/windows/users.dat")" -eq 22 ] || fail "users.dat is not one 22-byte record"
ok "users.dat: one record, $(od -An -tx1 "$work/windows/users.dat" | tr -s ' ')"

if [ -n "$linux_program" ]; then
    program_copy "$linux_program" "$work/linux"
    run_person linux "$work/linux" env ORTAVI_PROGRAM_FOLDER="$work/linux" QT_QPA_PLATFORM=xcb "$work/linux/Ortavi"
    kill "${pids[-1]}" 2>/dev/null || true
    sleep 1
    cmp "$work/windows/users.dat" "$work/linux/users.dat" || fail "users.dat differs from the Linux program's"
    ok "users.dat is byte for byte the Linux program's record"
fi

# 2. The installer, per user, silent.
appdata="$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)"
installed="$appdata/Programs/Ortavi"
rm -rf "$installed"
wine "$installer" /S || fail "the installer failed"
for f in Ortavi.exe KVL.dll Qt6Core.dll platforms/qwindows.dll names.dat Prikol.dat Data/Oven.dat help.chm ReadMe.Txt Uninstall.exe; do
    [ -f "$installed/$f" ] || fail "installed folder lacks $f"
done
ok "installed into $installed ($(find "$installed" -type f | wc -l) files)"
startmenu="$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs"
[ -f "$startmenu/Ortavi.lnk" ] || fail "no Start-menu shortcut in $startmenu"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ortavi' /v UninstallString 2>/dev/null \
    | grep -q 'Uninstall.exe' || fail "the uninstaller is not registered"
ok "Start-menu shortcut and uninstaller registered"

(cd "$installed" && exec wine "$installed/Ortavi.exe" >/dev/null 2>&1) &
pids+=($!)
main_window '^\.*Ortavi$' >/dev/null || fail "the installed Ortavi.exe showed no main window"
ok "the installed Ortavi.exe starts"
wineserver -k 2>/dev/null || true
sleep 1

# The user's files stay; everything the installer put there goes.
printf 'x' >"$installed/users.dat"
printf '[Options]\r\n' >"$installed/settings.ini"
wine "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
deadline=$(( $(date +%s) + 60 ))
while [ -e "$installed/Uninstall.exe" ] && [ "$(date +%s)" -lt "$deadline" ]; do sleep 1; done
left="$(cd "$installed" && find . -mindepth 1 | sort | tr '\n' ' ')"
[ "$left" = "./settings.ini ./users.dat " ] || fail "after uninstalling, the folder holds: $left"
[ ! -e "$startmenu/Ortavi.lnk" ] || fail "the Start-menu shortcut is still there"
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ortavi' >/dev/null 2>&1; then
    fail "the uninstaller's registration is still there"
fi
ok "uninstalled: only users.dat and settings.ini are left"
echo "windows-check: passed"
