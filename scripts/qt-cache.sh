# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt for another platform, built from Debian's own qtbase source once and kept in a cache folder
# outside the repository, one folder a recipe: a change to the configure options or to the
# toolchain file builds it anew. Sourced by the recipes, scripts/windows-qt.sh and scripts/web-qt.sh.

QT_VERSION_WANTED=6.4.2
CACHE_ROOT=${XDG_CACHE_HOME:-$HOME/.cache}/numbrook

# The folder of a recipe: qt_cache_folder NAME TOOLCHAIN-FILE CONFIGURE-OPTION...
qt_cache_folder() {
    local name=$1 toolchain=$2
    shift 2
    local recipe
    recipe=$( (echo "$QT_VERSION_WANTED $*"; cat "$toolchain" 2>/dev/null) | sha256sum | cut -c1-12)
    echo "$CACHE_ROOT/qt-$QT_VERSION_WANTED-$name-$recipe"
}

# A cache is trusted only once its install finished: an interrupted install leaves a .partial
# folder that the next run removes. An interrupted build goes on where it stopped: its folder is
# kept for the same recipe, and ninja rebuilds whatever was left half made.
qt_cache_ready() {
    [ -f "$1/.complete" ]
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

# build_cached_qt FOLDER WHAT CONFIGURE-OPTION... -- CMAKE-ARGUMENT...
build_cached_qt() {
    local target=$1 what=$2
    shift 2
    qt_cache_ready "$target" && return 0
    fetch_qt_source
    local partial=$target.partial work=$CACHE_ROOT/build-${target##*/}
    rm -rf "$partial" && mkdir -p "$work"
    echo "Building Qt $QT_VERSION_WANTED $what into $target (once)"
    (
        cd "$work"
        [ -f build.ninja ] || "$QT_SOURCE/configure" -prefix "$partial" "$@"
        cmake --build . --parallel 2
        cmake --install .
    )
    touch "$partial/.complete"
    rm -rf "$target" && mv "$partial" "$target"
    rm -rf "$work"
}
