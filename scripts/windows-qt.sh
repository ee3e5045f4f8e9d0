# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The recipe of the Qt that Numbrook is built with for Windows: a static release for 64-bit
# Windows, cross-compiled with MinGW-w64. Sourced by scripts/windows and scripts/test.
source "$ROOT/scripts/qt-cache.sh"

# The cross compiler, the tools of the build and the installer, and Wine for the tests.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev nsis icoutils wine wine64)
QT_TOOLCHAIN=$ROOT/packaging/windows/mingw-w64.cmake

# Only what the window and its tests use: Core, Gui, Widgets, Test and the Windows and offscreen
# platforms. Debian's repacked source has no tablet library, hence no tablet events.
QT_CONFIGURE_OPTIONS=(-xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr
    -release -static -static-runtime -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
    -no-feature-vulkan -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-system-doubleconversion -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-printsupport -no-feature-concurrent -no-feature-tabletevent)
WINDOWS_QT=$(qt_cache_folder mingw64 "$QT_TOOLCHAIN" "${QT_CONFIGURE_OPTIONS[@]}")

windows_qt_ready() {
    qt_cache_ready "$WINDOWS_QT"
}

build_windows_qt() {
    build_cached_qt "$WINDOWS_QT" "for Windows (about an hour on two cores)" "${QT_CONFIGURE_OPTIONS[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$QT_TOOLCHAIN" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}
