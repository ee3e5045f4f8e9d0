#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the Debian changelog of the package, gzip-compressed, from CHANGELOG.md: each
# "## VERSION (YYYY-MM-DD)" heading opens an entry, each "- " item becomes a "  * " item and its
# indented continuation lines follow it; everything above the first heading is left out.
# Usage: debian-changelog.sh CHANGELOG.md PACKAGE "NAME <ADDRESS>" OUTPUT.gz
set -euo pipefail
source=${1:?CHANGELOG.md} package=${2:?package name} maintainer=${3:?maintainer} output=${4:?output}

entries() {
    local version="" date=""
    while IFS= read -r line; do
        if [[ $line =~ ^"## "([^ ]+)" ("([0-9]{4}-[0-9]{2}-[0-9]{2})")"$ ]]; then
            [ -n "$version" ] && trailer "$date"
            version=${BASH_REMATCH[1]} date=${BASH_REMATCH[2]}
            printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$version"
        elif [ -z "$version" ]; then
            continue
        elif [[ $line == "- "* ]]; then
            printf '  * %s\n' "${line#- }"
        elif [[ $line == "  "?* ]]; then
            printf '    %s\n' "${line#  }"
        elif [ -n "$line" ]; then
            echo "CHANGELOG.md: not an item or a continuation: $line" >&2
            return 1
        fi
    done <"$source"
    [ -n "$version" ] || { echo "CHANGELOG.md holds no release" >&2; return 1; }
    trailer "$date"
}

trailer() {
    printf '\n -- %s  %s\n\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$1")"
}

entries | gzip -9 -n >"$output.tmp"
mv "$output.tmp" "$output"
