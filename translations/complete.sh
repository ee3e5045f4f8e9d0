#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text of the program has a finished translation in every language, and no translation is
# left over from a text the program no longer has. Works on copies: the sources stay as they are.
# Usage: complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$root"/translations/*.ts; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    report=$("$lupdate" -locations none "$root/ui" -ts "$copy" 2>&1)
    if ! grep -q "(0 new and" <<<"$report"; then
        echo "$(basename "$ts"): the program has texts this file lacks: $(grep 'Found' <<<"$report")"
        status=1
    fi
    for kind in unfinished vanished obsolete; do
        if grep -q "type=\"$kind\"" "$copy"; then
            echo "$(basename "$ts"): $kind entries:"
            grep -B2 "type=\"$kind\"" "$copy" | grep '<source>'
            status=1
        fi
    done
done
exit $status
