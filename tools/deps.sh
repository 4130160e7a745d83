# Sourced by the build scripts: installs the Debian packages a step needs, when missing.
# Usage: ortavi_need build|test|bench|ci

# Liberation Sans stands in for the Windows fonts Arial and MS Sans Serif that the windows name.
# The program carries its own stand-in for Comic Sans MS, Comic Relief: npm fetches it
# (tools/fonts/package.json) and fontTools merges its subsets; it also carries Qt's Russian
# translation (qt6-translations-l10n). fp-utils brings chmcmd, which compiles help.chm.
# "command:npm" is the npm command: Node.js installed from elsewhere brings its own npm and
# conflicts with Debian's npm package, so Debian's is installed only where no npm is found.
ORTAVI_PKGS_build="cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation fp-utils qt6-translations-l10n python3-fonttools command:npm"
ORTAVI_PKGS_test="$ORTAVI_PKGS_build googletest libgtest-dev libbenchmark-dev"
# The power test runs a private D-Bus with a stand-in for logind (Qt's D-Bus module itself
# comes with qt6-base-dev).
ORTAVI_PKGS_test="$ORTAVI_PKGS_test dbus-daemon"
# The chart's saved and printed PDF is read back with pdftotext.
ORTAVI_PKGS_test="$ORTAVI_PKGS_test poppler-utils"
# The start-up measurement counts instructions with valgrind's callgrind.
ORTAVI_PKGS_bench="$ORTAVI_PKGS_build xvfb python3 valgrind"
ORTAVI_PKGS_fuzz="cmake ninja-build clang libclang-rt-14-dev llvm"
# Packages and desktop integration: dpkg-shlibdeps (dpkg-dev, file) finds the .deb's
# library dependencies; the desktop entry, the metainfo and the .deb itself (lintian) are
# checked with Debian's own tools.
ORTAVI_PKGS_package="$ORTAVI_PKGS_build dpkg-dev file desktop-file-utils appstream lintian"
# Qt for Windows from Debian's qt6-base source: mingw-w64 (posix threads), the host tools of the
# same version, dpkg-source to unpack.
ORTAVI_PKGS_qtwindows="cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev"
# The Windows program: its Qt, Wine to run the suite and the program, NSIS for the installer,
# a virtual X server, xdotool and ImageMagick's import to drive the program and take pictures.
ORTAVI_PKGS_windows="$ORTAVI_PKGS_qtwindows $ORTAVI_PKGS_build wine wine64 nsis xvfb xdotool imagemagick googletest poppler-utils"
ORTAVI_PKGS_ci="$ORTAVI_PKGS_test $ORTAVI_PKGS_bench $ORTAVI_PKGS_fuzz $ORTAVI_PKGS_package $ORTAVI_PKGS_windows"

ortavi_need() {
    local var="ORTAVI_PKGS_$1" missing=()
    for pkg in ${!var}; do
        case $pkg in
            command:*) command -v "${pkg#command:}" >/dev/null 2>&1 || missing+=("${pkg#command:}"); continue ;;
        esac
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}
