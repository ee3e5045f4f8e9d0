# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}

BUILD_PACKAGES=(cmake make g++ pkg-config libfontconfig-dev qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2 scdoc)
TEST_PACKAGES=(xvfb xauth xdotool imagemagick x11-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    desktop-file-utils appstream dpkg-dev debhelper build-essential file valgrind lintian blhc autopkgtest reuse git)
# From Debian 13 on, Qt's SVG icon engine, which draws the log's pictures, is a package of its own.
if ! grep -qs '^VERSION_ID="1[0-2]"' /etc/os-release; then
    BUILD_PACKAGES+=(qt6-svg-plugins)
fi

# Installs the Debian packages among "$@" that are not installed yet; nothing when all are there.
# As root it runs apt-get itself; otherwise through sudo, which asks for the user's password. A
# user without sudo (a Debian set up with a root password gives the first user none) is told what
# to run as root instead.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null && sudo -v || ask_root_to_install "${missing[@]}"
        as_root=(sudo)
    fi
    echo "Installing ${#missing[@]} Debian packages and what they need (this can take some minutes):"
    echo "  ${missing[*]}"
    # The variable goes on apt-get's command line: sudo would drop it from its own environment.
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

ask_root_to_install() {
    {
        echo
        echo "These Debian packages are missing: $*"
        echo "Install them as root (for example after 'su -'), then run this command again as yourself:"
        echo "  apt-get install --no-install-recommends $*"
    } >&2
    exit 1
}

# Configures and builds into BUILD_DIR: everything, or only the targets named in BUILD_TARGETS.
build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j2 ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

# The second build of scripts/test: AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer, where undefined behaviour stops the program as a memory error does.
SANITIZER_BUILD_DIR=$ROOT/build-asan
SANITIZER_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
# Not run there: Valgrind cannot run a program built with AddressSanitizer, and the package test
# would install the sanitizer build as the system's numbrook; the Windows and web builds have no
# sanitizers.
SANITIZER_SKIPPED="^(e2e_memcheck|package_deb|windows_.*|web_.*)$"

# Any sanitizer report fails the test that made it. The suppressions name only leaks inside
# libraries the program does not own. Set for the build too: it runs a tool it builds.
sanitizer_environment() {
    export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
    export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

build_with_sanitizers() {
    BUILD_DIR=$SANITIZER_BUILD_DIR build -DNUMBROOK_BITMAP_PICTURES=ON -DCMAKE_CXX_FLAGS="$SANITIZER_FLAGS" \
        -DCMAKE_EXE_LINKER_FLAGS="$SANITIZER_FLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$SANITIZER_FLAGS"
}
