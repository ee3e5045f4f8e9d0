#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web site in Debian's headless chromium, used as a learner would (e2e.js), beside the Linux
# program doing the same test in an X server of its own: on the Learn page at start-up, and on the
# Learn and Result pages after the test, the window in the page has the Linux window's shapes and
# colours. Screenshots of both go to $SHOTS.
# Usage: e2e.sh WEB_BUILD LINUX_PROGRAM
set -euo pipefail
WEB_BUILD=$1
LINUX_PROGRAM=$2
source "$(dirname "$0")/../e2e/lib.sh" "$LINUX_PROGRAM"
source "$(dirname "$0")/../e2e/same_look.sh"
if [ ! -f "$WEB_BUILD/site/numbrook.wasm" ] || [ ! -d "$WEB_BUILD/driver/node_modules/puppeteer-core" ]; then
    echo "No web build in $WEB_BUILD: 'scripts/web' makes it."
    exit 77
fi

start_x
start_program
learner linux

WAIT_SCALE=$WAIT_SCALE node "$(dirname "$0")/e2e.js" "$WEB_BUILD" "$SHOTS" || fail "the web site in chromium"
for look in start learn-page result-page; do
    window_pixels "$SHOTS/web-$look.png" >"$WORK/web-$look.txt"
    expect_same_look "$look" web
done
echo "PASS: the web site works in chromium and looks as the Linux program"
