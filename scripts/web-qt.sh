# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The recipe of the Qt that Numbrook is built with for the web: a static, single-threaded release
# for WebAssembly, compiled with Debian's emscripten. Sourced by scripts/web and scripts/test.
source "$ROOT/scripts/qt-cache.sh"

WEB_PACKAGES=(emscripten ninja-build dpkg-dev zopfli)
# The browser and the driver of the web tests: Debian's chromium, and puppeteer-core from npm.
WEB_TEST_PACKAGES=(chromium nodejs)
QT_WEB_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Only what the window uses: Core, Gui, Widgets, Test and the web platform, built for size, without
# the widgets, dialogs, formats and services the window never shows or uses. Qt 6.4 does not build
# without CBOR streams (its plugin loader reads CBOR), the main window, its tool bar and menu bar
# (in its compatibility code), drag and drop and XPM (its event dispatch), graphics view, or the
# file-system model (OpenGL widgets): those stay.
QT_WEB_CONFIGURE_OPTIONS=(-xplatform wasm-emscripten -qt-host-path /usr
    -release -static -optimize-size -nomake examples -nomake tests -no-dbus -no-icu
    -no-feature-vulkan -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-system-doubleconversion -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-printsupport -no-feature-concurrent -no-feature-thread
    -no-feature-filedialog -no-feature-fscompleter -no-feature-dockwidget -no-feature-mdiarea
    -no-feature-toolbox -no-feature-statusbar -no-feature-calendarwidget -no-feature-datetimeedit
    -no-feature-colordialog -no-feature-fontdialog -no-feature-fontcombobox -no-feature-progressdialog
    -no-feature-inputdialog -no-feature-errormessage -no-feature-wizard -no-feature-splashscreen
    -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit -no-feature-undoview
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-columnview
    -no-feature-datawidgetmapper -no-feature-textbrowser -no-feature-syntaxhighlighter
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-scroller -no-feature-pdf -no-feature-movie -no-feature-imageformat_bmp
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-feature-gif -no-feature-ico
    -no-feature-jpeg -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-commandlineparser
    -no-feature-systemtrayicon -no-feature-sessionmanager -no-feature-sizegrip -no-feature-splitter
    -no-feature-treewidget -no-feature-listwidget -no-feature-tablewidget -no-feature-commandlinkbutton
    -no-feature-mimetype-database -no-feature-style-windows)

# emscripten's tools are written in JavaScript and need Debian's node modules (acorn), which the
# node of some machines does not look for.
export NODE_PATH=/usr/share/nodejs

# Debian's npm, unless the machine's node brought its own (one from outside Debian conflicts with it).
install_web_test_tools() {
    install_missing "${WEB_TEST_PACKAGES[@]}"
    command -v npm >/dev/null || install_missing npm
}

web_qt_folder() {
    qt_cache_folder wasm "$QT_WEB_TOOLCHAIN" "${QT_WEB_CONFIGURE_OPTIONS[@]}"
}

web_qt_ready() {
    [ -f "$QT_WEB_TOOLCHAIN" ] && qt_cache_ready "$(web_qt_folder)"
}

# Qt finds emscripten through an emsdk folder: a file naming where emscripten is inside it, and
# there Debian's emcc and CMake files.
make_emsdk_folder() {
    EMSDK=$CACHE_ROOT/emsdk
    mkdir -p "$EMSDK/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
    ln -sfn /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
    ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
    export EMSDK
}

build_web_qt() {
    make_emsdk_folder
    WEB_QT=$(web_qt_folder)
    build_cached_qt "$WEB_QT" "for the web (about half an hour on two cores)" "${QT_WEB_CONFIGURE_OPTIONS[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$QT_WEB_TOOLCHAIN" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}
