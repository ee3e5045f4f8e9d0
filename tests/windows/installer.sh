#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer under Wine, as a school's administrator runs it: silently (/S), into the 64-bit
# program folder, with a Start-menu entry and an uninstaller; the installed program starts and
# ends with status 0; the uninstaller, run silently too, leaves nothing behind.
# Usage: installer.sh WINDOWS_BUILD
set -euo pipefail
WINDOWS_BUILD=$1
source "$(dirname "$0")/../e2e/lib.sh" "$WINDOWS_BUILD/app/numbrook.exe"
source "$(dirname "$0")/wine.sh" "$WINDOWS_BUILD"
need_windows_build
prepare_wine_prefix

installer=$(echo "$WINDOWS_BUILD"/installer/numbrook-*-win64-setup.exe)
[ -f "$installer" ] || fail "no installer in $WINDOWS_BUILD/installer"
folder="$WINEPREFIX/drive_c/Program Files/Numbrook"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Numbrook"
rm -rf "$folder" "$menu"

timeout 120 wine "$installer" /S
wineserver --wait
[ -f "$folder/bin/numbrook.exe" ] || fail "the program is not in $folder/bin"
[ -f "$folder/Uninstall.exe" ] || fail "there is no uninstaller in $folder"
[ -f "$menu/Numbrook.lnk" ] || fail "there is no Start-menu entry for Numbrook in $menu: $(ls "$menu" 2>&1)"

start_x
LAUNCHER=(wine)
PROGRAM="$folder/bin/numbrook.exe"
start_program
click_at $((361 + 99)) $((429 + 25)) # Exit
expect_exit 0

# The uninstaller copies itself away and runs from there: wait for Wine to finish it.
timeout 120 wine "$folder/Uninstall.exe" /S
wineserver --wait
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n 5)"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
echo "PASS: the installer installs silently, the program runs, the uninstaller removes it"
