#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built the Debian way from the source release of the work tree as it is
# (dpkg-buildpackage -b with debian/ of the same tree, on this machine; scripts/package builds it
# in a clean build root) and checked: lintian finds no error and no warning, blhc no missing
# hardening flag, the binary is hardened, debian/changelog matches CHANGELOG.md, and the package
# carries its Qt dependencies, licence, changelogs, manual page, desktop files and icons. Then, as
# root or through sudo without a password, and when no numbrook package is installed already,
# autopkgtest runs debian/tests on this machine (the null runner: it installs the package), and
# the package is purged again; otherwise that part is skipped and the test ends with status 77.
# Usage: deb.sh SOURCE_DIR
ROOT=${1:?the repository}
SKIPPED=77
source "$(dirname "$0")/../e2e/lib.sh" /usr/bin/numbrook
source "$ROOT/scripts/debian.sh"
# A time limit ends the test with SIGTERM: leave through the EXIT trap, which cleans up.
trap 'exit 143' TERM INT
# lintian keeps caches in the temporary folder and leaves them there: they go with the test's own.
export TMPDIR=$WORK

tree=$(debian_source_tree "$WORK" worktree)
if ! (cd "$tree" && DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -us -uc -b) >"$WORK/build.log" 2>&1; then
    tail -n 60 "$WORK/build.log"
    fail "dpkg-buildpackage could not build the package"
fi
DEB=$WORK/numbrook_$NUMBROOK_VERSION-1_amd64.deb
echo "built $(basename "$DEB")"

lintian --fail-on error,warning "$WORK"/numbrook_*_amd64.changes ||
    fail "lintian reports errors or warnings (above)"
blhc "$WORK/build.log" || fail "blhc finds hardening flags missing from the build (above)"
echo "lintian reports no error and no warning, blhc no missing flag"
check_changelog "$tree" || fail "the changelogs disagree"

field() { dpkg-deb -f "$DEB" "$1"; }
# A field's items, one a line, without their version limits (those follow the build machine's
# libraries) and without the "t64" that Debian 13 added to the names of libraries whose ABI
# changed with 64-bit time (libqt6core6t64).
items() { field "$1" | tr ',' '\n' | sed -e 's/ *([^)]*)//g' -e 's/^ *//' -e 's/ *$//' -e 's/t64$//'; }
expect_field() { # NAME EXPECTED
    [ "$2" = "$3" ] || fail "the package's $1 reads:"$'\n'"$3"$'\n'"instead of:"$'\n'"$2"
}
# What the package promises, written out: a dropped font, library or file fails here.
expect_field Depends "fonts-liberation2 | fonts-dejavu-core
qt6-svg-plugins | libqt6svg6
libc6
libfontconfig1
libgcc-s1
libqt6core6
libqt6gui6
libqt6svg6
libqt6widgets6
libstdc++6" "$(items Depends)"
expect_field Recommends "qt6-translations-l10n" "$(items Recommends)"
expect_field Section education "$(field Section)"
expect_field Priority optional "$(field Priority)"
expect_field Maintainer "Numbrook developers <support@numbrook.example.org>" "$(field Maintainer)"
expect_field "file list" "/usr/bin/numbrook
/usr/share/applications/io.github.numbrook.Numbrook.desktop
/usr/share/doc/numbrook/changelog.Debian.gz
/usr/share/doc/numbrook/changelog.gz
/usr/share/doc/numbrook/copyright
/usr/share/icons/hicolor/128x128/apps/io.github.numbrook.Numbrook.png
/usr/share/icons/hicolor/16x16/apps/io.github.numbrook.Numbrook.png
/usr/share/icons/hicolor/22x22/apps/io.github.numbrook.Numbrook.png
/usr/share/icons/hicolor/24x24/apps/io.github.numbrook.Numbrook.png
/usr/share/icons/hicolor/256x256/apps/io.github.numbrook.Numbrook.png
/usr/share/icons/hicolor/32x32/apps/io.github.numbrook.Numbrook.png
/usr/share/icons/hicolor/48x48/apps/io.github.numbrook.Numbrook.png
/usr/share/icons/hicolor/64x64/apps/io.github.numbrook.Numbrook.png
/usr/share/icons/hicolor/scalable/apps/io.github.numbrook.Numbrook.svg
/usr/share/lintian/overrides/numbrook
/usr/share/man/man1/numbrook.1.gz
/usr/share/metainfo/io.github.numbrook.Numbrook.metainfo.xml" "$(dpkg-deb -c "$DEB" | awk '$6 !~ /\/$/ { print substr($6, 2) }' | LC_ALL=C sort)"
echo "the package's fields and files are the ones it promises"

dpkg-deb -x "$DEB" "$WORK/root"
why=$(check_hardening "$WORK/root/usr/bin/numbrook") || fail "the program is not hardened: $why"
share=$WORK/root/usr/share
grep -qx "License: GPL-3+" "$share/doc/numbrook/copyright" || fail "the copyright file does not name GPL-3+"
[ "$(zcat "$share/doc/numbrook/changelog.Debian.gz" | head -n1)" = "numbrook ($NUMBROOK_VERSION-1) unstable; urgency=medium" ] ||
    fail "the Debian changelog does not begin with release $NUMBROOK_VERSION-1"
zcat "$share/doc/numbrook/changelog.gz" | grep -q "^## $NUMBROOK_VERSION " || fail "no upstream changelog"
page=$(MANWIDTH=100 man -l "$share/man/man1/numbrook.1.gz" 2>&1) || fail "man cannot read the manual page"
for heading in NAME SYNOPSIS DESCRIPTION PAGES KEYS "EXIT STATUS" FILES; do
    grep -qx "$heading" <<<"$page" || fail "the manual page has no $heading section"
done
echo "the program is hardened; the copyright file, changelogs and manual page are in place"

desktop-file-validate "$share"/applications/*.desktop || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >/dev/null ||
    fail "the AppStream metadata does not validate"
for size in 16x16 32x32 48x48 256x256 scalable; do
    ls "$share"/icons/hicolor/$size/apps/* >/dev/null 2>&1 || fail "no $size icon"
done
echo "the desktop entry, metadata and icons are in place and valid"

# The install needs root: as root, or through sudo where it asks for no password.
AS_ROOT=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
        echo "skipped: autopkgtest installs the package, which needs root: run 'sudo -v', then this test again"
        exit $SKIPPED
    fi
    AS_ROOT=(sudo -n)
fi
case $(dpkg-query -W -f='${db:Status-Status}' numbrook 2>/dev/null) in
    "" | not-installed | config-files) ;;
    *) echo "skipped: a numbrook package is installed already, and this test would remove it"
       exit $SKIPPED ;;
esac
# autopkgtest as root keeps its files here, and they go with the test's own.
ROOT_WORK=$WORK/as-root
mkdir "$ROOT_WORK"
# Purged by dpkg, not apt-get: after an install cut short, apt-get refuses to remove anything.
trap '"${AS_ROOT[@]}" dpkg --purge numbrook >/dev/null 2>&1; "${AS_ROOT[@]}" rm -rf "$ROOT_WORK"; cleanup' EXIT
# apt reads the package as its own unprivileged user, through the test's folder.
chmod a+rx "$WORK"
"${AS_ROOT[@]}" env TMPDIR="$ROOT_WORK" autopkgtest --quiet "$DEB" "$tree/" -- null || fail "autopkgtest failed (above)"
"${AS_ROOT[@]}" dpkg --purge numbrook >/dev/null || fail "the package does not purge"
[ ! -e /usr/bin/numbrook ] && [ ! -e /usr/share/doc/numbrook ] || fail "the purged package left files behind"
echo "PASS: autopkgtest passes on the installed package, and the package purges cleanly"
