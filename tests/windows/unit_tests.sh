#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The engine and window tests built for Windows, run under Wine on the offscreen platform by the
# Windows build's own ctest, each program through wine-test. The offscreen platform finds its
# fonts in QT_QPA_FONTDIR: Liberation Sans, as the window under Wine draws with.
# Usage: unit_tests.sh WINDOWS_BUILD
set -euo pipefail
source "$(dirname "$0")/wine.sh" "$1"
need_windows_build
prepare_wine_prefix
export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2
cd "$WINDOWS_BUILD"
ctest --output-on-failure -j2 -R '^tst_'
