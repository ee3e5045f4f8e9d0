#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The engine tests built for the web, run under Node by the web build's own ctest.
# Usage: unit_tests.sh WEB_BUILD
set -euo pipefail
WEB_BUILD=$1
if [ ! -f "$WEB_BUILD/site/numbrook.wasm" ]; then
    echo "No web build in $WEB_BUILD: 'scripts/web' makes it."
    exit 77
fi
cd "$WEB_BUILD"
ctest --output-on-failure -j2 -R '^tst_'
