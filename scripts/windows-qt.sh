# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The recipe of the Qt that Numbrook is built with for Windows: Debian's own qtbase source, built
# once as a static release for 64-bit Windows with MinGW-w64 and kept in a cache folder outside
# the repository. A change to the configure options or to the toolchain file builds it anew.
# Sourced by scripts/windows.

QT_VERSION_WANTED=6.4.2
# The cross compiler, the tools of the build and the installer, and Wine for the tests.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev nsis icoutils wine wine64)
QT_TOOLCHAIN=$ROOT/packaging/windows/mingw-w64.cmake
CACHE_ROOT=${XDG_CACHE_HOME:-$HOME/.cache}/numbrook

# Only what the window and its tests use: Core, Gui, Widgets, Test and the Windows and offscreen
# platforms. Debian's repacked source has no tablet library, hence no tablet events.
QT_CONFIGURE_OPTIONS=(-xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr
    -release -static -static-runtime -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
    -no-feature-vulkan -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-system-doubleconversion -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-printsupport -no-feature-concurrent -no-feature-tabletevent)
QT_RECIPE_ID=$( (echo "$QT_VERSION_WANTED ${QT_CONFIGURE_OPTIONS[*]}"; cat "$QT_TOOLCHAIN") | sha256sum | cut -c1-12)
WINDOWS_QT=$CACHE_ROOT/qt-$QT_VERSION_WANTED-mingw64-$QT_RECIPE_ID

# The cache is trusted only once its install finished: an interrupted install leaves a .partial
# folder that the next run removes. An interrupted build goes on where it stopped: its folder is
# kept for the same recipe, and ninja rebuilds whatever was left half made.
windows_qt_ready() {
    [ -f "$WINDOWS_QT/.complete" ]
}

# apt-get source needs a deb-src entry for the archive the machine already uses.
enable_debian_sources() {
    grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
    local as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    echo "Adding deb-src entries for Debian's archive, to fetch Qt's source from it"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | "${as_root[@]}" tee /etc/apt/sources.list.d/numbrook-deb-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
            | "${as_root[@]}" tee /etc/apt/sources.list.d/numbrook-deb-src.list >/dev/null
    fi
    "${as_root[@]}" apt-get update
}

fetch_qt_source() {
    local sources=$CACHE_ROOT/src
    QT_SOURCE=$(find "$sources" -maxdepth 2 -name .unpacked -printf '%h\n' 2>/dev/null | head -1 || true)
    [ -n "$QT_SOURCE" ] && return 0
    enable_debian_sources
    rm -rf "$sources" && mkdir -p "$sources"
    (cd "$sources" && apt-get source qt6-base)
    QT_SOURCE=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
    touch "$QT_SOURCE/.unpacked"
}

build_windows_qt() {
    windows_qt_ready && return 0
    fetch_qt_source
    local partial=$WINDOWS_QT.partial work=$CACHE_ROOT/qt-build-$QT_RECIPE_ID
    rm -rf "$partial" && mkdir -p "$work"
    echo "Building Qt $QT_VERSION_WANTED for Windows into $WINDOWS_QT (once; it takes about an hour on two cores)"
    (
        cd "$work"
        [ -f build.ninja ] || "$QT_SOURCE/configure" -prefix "$partial" "${QT_CONFIGURE_OPTIONS[@]}" -- \
            -DCMAKE_TOOLCHAIN_FILE="$QT_TOOLCHAIN" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
        cmake --build . --parallel 2
        cmake --install .
    )
    touch "$partial/.complete"
    rm -rf "$WINDOWS_QT" && mv "$partial" "$WINDOWS_QT"
    rm -rf "$work"
}
