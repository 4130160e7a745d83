#!/usr/bin/env bash
# Builds the packages (.tar.gz and .deb) and checks them as a user would meet them: the
# installed layout under a scratch prefix, the desktop entry and the AppStream metainfo (with
# Debian's validators), the .deb's control file and dependencies, the .deb as Debian's lintian
# sees it (no error, no warning), and the installed launcher starting the program with a
# program folder of the user's own.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ortavi_need package

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORTAVI_BUILD_TESTS=OFF
cmake --build build-release
(cd build-release && cpack)

id=org.example.ortavi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install build-release --prefix "$prefix" >/dev/null

fail() { echo "check-package: $*" >&2; exit 1; }

echo "== Installed layout"
program="$prefix/lib/ortavi"
expected=(bin/ortavi lib/ortavi/Ortavi lib/ortavi/libKVL.so lib/ortavi/Prikol.dat lib/ortavi/names.dat
          lib/ortavi/help.chm lib/ortavi/ReadMe.Txt lib/ortavi/ComicRelief-OFL.txt
          share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/doc/ortavi/copyright share/doc/ortavi/changelog.gz
          share/man/man1/ortavi.1.gz share/man/ru/man1/ortavi.1.gz)
for sign in Oven Telets Twins Rak Lev Deva Vesi Scorpion Strelets Kozerog Vodoley Ribi; do
    expected+=("lib/ortavi/Data/$sign.dat")
done
# The help as HTML pages, for desktops with no program for help.chm.
for page in index main results formulas biorhythms diagnosis horoscope namedays profiles options extras about; do
    expected+=("lib/ortavi/help/$page.html")
done
expected+=(lib/ortavi/help/style.css)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || fail "missing from the installation: $file"
done
[ -x "$prefix/bin/ortavi" ] && [ -x "$program/Ortavi" ] || fail "launcher or program not executable"
# (Outputs are caught whole: grep -q leaving early would break the pipe under pipefail.)
dynamic=$(readelf -d "$program/Ortavi")
grep -q 'R.*PATH.*\[\$ORIGIN\]' <<<"$dynamic" || fail "Ortavi does not look for KVL beside itself"
libraries=$(ldd "$program/Ortavi")
grep -q "libKVL.so => $program/libKVL.so" <<<"$libraries" || fail "Ortavi does not load the installed KVL"
# Qt's Russian translation and the Comic Relief typeface are in the program's resources, not
# beside it (the resource names are stored in UTF-16, big-endian).
resources=$(strings -a -e b "$program/Ortavi")
grep -q 'qtbase_ru\.qm' <<<"$resources" || fail "Ortavi does not carry Qt's Russian translation"
grep -q 'ComicRelief-Bold\.ttf' <<<"$resources" || fail "Ortavi does not carry the Comic Relief font"
# The copyright file is machine-readable and names every licence of what the program carries.
copyright="$prefix/share/doc/ortavi/copyright"
head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    || fail "the copyright file is not in the machine-readable format"
for licence in 'Expat' 'OFL-1.1' 'GPL-3 with Qt-1.0 exception'; do
    [ "$(grep -c "^License: $licence\$" "$copyright")" -eq 2 ] || fail "the copyright file does not name and quote $licence"
done
zcat "$prefix/share/doc/ortavi/changelog.gz" | head -n1 | grep -q '^ortavi (6\.04) ' || fail "the changelog has no entry for 6.04"
for page in man/man1 man/ru/man1; do
    text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$prefix/share/$page/ortavi.1.gz" 2>&1 >/dev/null)
    [ -z "$text" ] || fail "share/$page/ortavi.1.gz: $text"
done
echo "${#expected[@]} files in place"

echo "== Desktop entry and metainfo"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

echo "== The launcher starts the program in the user's own folder"
home="$scratch/home"
mkdir -p "$home" "$scratch/tmp"
mkdir -m 0700 "$scratch/runtime"
# run [NAME=VALUE...]: starts the installed launcher in a clean environment, plus those.
run() {
    (cd "$scratch" && env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/runtime" \
        QT_QPA_PLATFORM=offscreen ORTAVI_REPORT_SHOWN=1 "$@" timeout 60 "$prefix/bin/ortavi")
}
starts() { grep -qx "Mach=$2"$'\r\\?' "$1/ortavi.ini"; }
first=$(run) || fail "the installed program failed"
grep -q '^shown ' <<<"$first" || fail "the installed program did not show its main window"
run >/dev/null || fail "the second start failed"
own="$home/.local/share/ortavi"
starts "$own" 2 || fail "$own/ortavi.ini did not count the two starts"
for name in Data Prikol.dat names.dat help.chm help ReadMe.Txt; do
    [ "$(readlink -f "$own/$name")" = "$(readlink -f "$program/$name")" ] || fail "$own/$name does not lead to the installed $name"
done
run XDG_DATA_HOME="$scratch/data" >/dev/null || fail "the start with XDG_DATA_HOME failed"
starts "$scratch/data/ortavi" 1 || fail "XDG_DATA_HOME was not followed"
# A relative XDG_DATA_HOME is ignored: the start counts in the usual folder.
run XDG_DATA_HOME=data >/dev/null || fail "the start with a relative XDG_DATA_HOME failed"
starts "$own" 3 || fail "a relative XDG_DATA_HOME was not ignored"
[ ! -e "$program/ortavi.ini" ] || fail "the program wrote into the installed folder"
echo "ortavi.ini in $own; the shipped files linked there"

echo "== Packages"
deb=$(ls build-release/ortavi_*.deb)
tgz=$(ls build-release/ortavi-*.tar.gz)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
    grep -q "\b$pkg\b" <<<"$depends" || fail "the .deb does not depend on $pkg"
done
# The «Comic Sans MS» stand-in is carried by the program itself.
for pkg in fonts-comic-neue fonts-sil-andika; do
    ! grep -q "\b$pkg\b" <<<"$depends" || fail "the .deb still depends on $pkg"
done
! grep -q -- '-dev\b' <<<"$depends" || fail "the .deb depends on a development package"
# The description reads as prose: no list separators, no line wider than 80 columns.
description=$(dpkg-deb -f "$deb" Description)
! grep -q '^ *;' <<<"$description" || fail "the .deb's description has lines beginning with ';'"
! grep -q '.\{81\}' <<<"$description" || fail "the .deb's description has lines wider than 80 columns"
# KVL lives in a private folder: nothing for ldconfig, no maintainer scripts.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
! grep -qE 'preinst|postinst|prerm|postrm|triggers' <<<"$scripts" || fail "the .deb has maintainer scripts: $scripts"
dpkg-deb -c "$deb" > "$scratch/deb.txt"
tar -tzf "$tgz" > "$scratch/tgz.txt"
for file in "${expected[@]}"; do
    grep -q " \./usr/$file\$" "$scratch/deb.txt" || fail "the .deb has no /usr/$file"
    grep -q "^ortavi-[^/]*/$file\$" "$scratch/tgz.txt" || fail "the .tar.gz has no $file at its top"
done
ls -l "$deb" "$tgz"

echo "== lintian"
# Every finding shown, the informational ones too; an error or a warning fails the check.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian found errors or warnings in the .deb"
echo "Packages checked"
