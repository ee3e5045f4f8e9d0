#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web site on the screens of phones, tablets and a Chromebook (phone.js). Screenshots of each
# screen go to $SHOTS.
# Usage: phone.sh WEB_BUILD
set -euo pipefail
WEB_BUILD=$1
if [ ! -f "$WEB_BUILD/site/numbrook.wasm" ] || [ ! -d "$WEB_BUILD/driver/node_modules/puppeteer-core" ]; then
    echo "No web build in $WEB_BUILD: 'scripts/web' makes it."
    exit 77
fi
WAIT_SCALE=${WAIT_SCALE:-1} node "$(dirname "$0")/phone.js" "$WEB_BUILD" "${SHOTS:-$WEB_BUILD/screenshots}"
