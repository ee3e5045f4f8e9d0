#!/usr/bin/env bash
# Builds the Debian package from a finished build, checks its dependencies and its desktop files,
# then (as root, when the package is not installed already) installs it with apt-get, starts the
# installed program in its own X server, ends it by "Exit" and removes the package again.
# Usage: deb.sh BUILD_DIR
BUILD=${1:?build folder}
source "$(dirname "$0")/../e2e/lib.sh" /usr/bin/numbrook

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >/dev/null || fail "cpack could not build the package"
DEB=$(ls "$WORK"/package/numbrook_*.deb) || fail "no package was built"
echo "built $(basename "$DEB")"

depends=$(dpkg-deb -f "$DEB" Depends)
for needed in libqt6widgets6 libqt6svg6 libstdc++6; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$DEB" Version)" = "1.3.1.1" ] || fail "package version $(dpkg-deb -f "$DEB" Version)"

dpkg-deb -x "$DEB" "$WORK/root"
desktop-file-validate "$WORK"/root/usr/share/applications/*.desktop || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$WORK"/root/usr/share/metainfo/*.metainfo.xml >/dev/null ||
    fail "the AppStream metadata does not validate"
for size in 16x16 32x32 48x48 256x256 scalable; do
    ls "$WORK"/root/usr/share/icons/hicolor/$size/apps/* >/dev/null 2>&1 || fail "no $size icon"
done
echo "the desktop entry, metadata and icons are in place and valid"

if [ "$(id -u)" -ne 0 ] || dpkg-query -W numbrook >/dev/null 2>&1; then
    echo "SKIP: installing needs root and no numbrook package installed already"
    exit 0
fi
trap 'apt-get remove -y -qq numbrook >/dev/null 2>&1; cleanup' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$DEB" >/dev/null || fail "apt-get could not install the package"
start_x
start_program
click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: the package installs, and the installed program starts and ends"
