#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One of the browser tests that need the web build alone (phone.js, load.js), in Debian's headless
# chromium. Screenshots go to $SHOTS.
# Usage: browser_test.sh SCRIPT WEB_BUILD
set -euo pipefail
SCRIPT=$1
WEB_BUILD=$2
if [ ! -f "$WEB_BUILD/site/numbrook.wasm" ] || [ ! -d "$WEB_BUILD/driver/node_modules/puppeteer-core" ]; then
    echo "No web build in $WEB_BUILD: 'scripts/web' makes it."
    exit 77
fi
WAIT_SCALE=${WAIT_SCALE:-1} node "$(dirname "$0")/$SCRIPT" "$WEB_BUILD" "${SHOTS:-$WEB_BUILD/screenshots}"
