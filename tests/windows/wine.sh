# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Wine for the Windows tests, sourced by them: a 64-bit Wine prefix of the tests' own in the
# Windows build folder, that never tries to fetch Mono or Gecko, and that draws Windows' sans-serif
# faces with Liberation Sans, which has Arial's metrics (Wine would otherwise fall back to a serif
# face). Nothing of the user's own Wine prefix is touched.
# Usage: source wine.sh WINDOWS_BUILD

WINDOWS_BUILD=${1:?the Windows build folder}
export WINEPREFIX=$WINDOWS_BUILD/wine-prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's server keeps its socket folder in the temporary folder and leaves it there.
export TMPDIR=$WINDOWS_BUILD/tmp
mkdir -p "$TMPDIR"

# Skips the test (ctest shows it as skipped) when the Windows build is not there.
need_windows_build() {
    [ -f "$WINDOWS_BUILD/app/numbrook.exe" ] && return 0
    echo "SKIP: no Windows build in $WINDOWS_BUILD: 'scripts/windows' makes it"
    exit 77
}

prepare_wine_prefix() {
    [ -f "$WINEPREFIX/.numbrook-ready" ] && return 0
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    local faces=$WINDOWS_BUILD/font-replacements.reg face
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        for face in "Tahoma" "Arial" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI" "Verdana"; do
            printf '"%s"="Liberation Sans"\r\n' "$face"
        done
    } >"$faces"
    wine regedit /S "Z:$faces" >/dev/null 2>&1
    wineserver --wait
    touch "$WINEPREFIX/.numbrook-ready"
}
