#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a finished build and checks it: lintian finds no error and no
# warning; it depends on the Qt libraries; it carries its licence, changelog, manual page, desktop
# files and icons. Then, as root and when no numbrook package is installed already, it installs the
# package with apt-get, starts the installed program in its own X server, ends it by "Exit" and
# removes the package again; otherwise that part is skipped and the test ends with status 77.
# Usage: deb.sh BUILD_DIR
BUILD=${1:?build folder}
SKIPPED=77
source "$(dirname "$0")/../e2e/lib.sh" /usr/bin/numbrook
# A time limit ends the test with SIGTERM: leave through the EXIT trap, which cleans up.
trap 'exit 143' TERM INT
# lintian keeps caches in the temporary folder and leaves them there: they go with the test's own.
export TMPDIR=$WORK

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >/dev/null || fail "cpack could not build the package"
DEB=$(ls "$WORK"/package/numbrook_*.deb) || fail "no package was built"
echo "built $(basename "$DEB")"

lintian --fail-on error,warning "$DEB" || fail "lintian reports errors or warnings on the package (above)"
echo "lintian reports no error and no warning"

field() { dpkg-deb -f "$DEB" "$1"; }
depends=$(field Depends)
for needed in libqt6widgets6 libqt6svg6 libstdc++6; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[ "$(field Version)" = "1.3.1.1" ] || fail "package version $(field Version)"
mail=$(sed -n 's/^NUMBROOK_MAIL_ADDRESS:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
[ "$(field Maintainer)" = "Numbrook developers <$mail>" ] || fail "maintainer '$(field Maintainer)'"

dpkg-deb -x "$DEB" "$WORK/root"
share=$WORK/root/usr/share
grep -qx "License: GPL-3+" "$share/doc/numbrook/copyright" || fail "the copyright file does not name GPL-3+"
[ "$(zcat "$share/doc/numbrook/changelog.gz" | head -n1)" = "numbrook (1.3.1.1) unstable; urgency=medium" ] ||
    fail "the changelog does not begin with release 1.3.1.1"
page=$(MANWIDTH=100 man -l "$share/man/man1/numbrook.1.gz" 2>&1) || fail "man cannot read the manual page"
for heading in NAME SYNOPSIS DESCRIPTION PAGES KEYS "EXIT STATUS" FILES; do
    grep -qx "$heading" <<<"$page" || fail "the manual page has no $heading section"
done
echo "the copyright file, changelog and manual page are in place"

desktop-file-validate "$share"/applications/*.desktop || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >/dev/null ||
    fail "the AppStream metadata does not validate"
for size in 16x16 32x32 48x48 256x256 scalable; do
    ls "$share"/icons/hicolor/$size/apps/* >/dev/null 2>&1 || fail "no $size icon"
done
echo "the desktop entry, metadata and icons are in place and valid"

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing the package needs root"
    exit $SKIPPED
fi
case $(dpkg-query -W -f='${db:Status-Status}' numbrook 2>/dev/null) in
    "" | not-installed | config-files) ;;
    *) echo "skipped: a numbrook package is installed already, and this test would remove it"
       exit $SKIPPED ;;
esac
# Purged by dpkg, not apt-get: after an install cut short, apt-get refuses to remove anything.
trap 'dpkg --purge numbrook >/dev/null 2>&1; cleanup' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$DEB" >/dev/null || fail "apt-get could not install the package"
start_x
start_program
click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: the package installs, and the installed program starts and ends"
