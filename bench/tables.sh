#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns the raw lines of scripts/bench into tab-separated tables (with a header line).
#   tables.sh startup RUNS_LOG    one row a figure: the median for the bare window and for Numbrook,
#                                 and the median of the ratios Numbrook / bare taken round by round
#                                 (the k-th start of one paired with the k-th of the other)
#   tables.sh instructions DIR    one row a callgrind run: the instructions up to the settled window
set -euo pipefail

startup() {
    awk '
        function median(list, n,    i, j, t) {
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (list[j] < list[i]) { t = list[i]; list[i] = list[j]; list[j] = t }
            return n == 0 ? "" : (n % 2) ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
        }
        / ok=1/ {
            label = ""; delete seen
            for (i = 1; i <= NF; i++) { split($i, kv, "="); seen[kv[1]] = kv[2] }
            label = seen["label"]; k = ++runs[label]
            if ("steady_rss_kb" in seen) seen["idle_growth_kb"] = seen["steady_rss_kb"] - seen["rss_kb"]
            for (m in seen) if (m != "label" && m != "ok" && seen[m] >= 0) value[label, m, k] = seen[m]
            for (m in seen) metrics[m] = 1
        }
        END {
            split("map_ms paint_ms settled_ms ready_cpu_ms rss_kb anon_kb exit_ms idle_cpu_pct idle_paints_per_s steady_rss_kb idle_growth_kb load1", order, " ")
            print "metric\tbare\tnumbrook\tratio"
            for (o = 1; o in order; o++) {
                m = order[o]
                if (!(m in metrics)) continue
                row = m
                for (l = 1; l <= 2; l++) {
                    label = l == 1 ? "bare" : "numbrook"; n = 0; delete list
                    for (k = 1; k <= runs[label]; k++) if ((label, m, k) in value) list[++n] = value[label, m, k]
                    row = row "\t" median(list, n)
                }
                n = 0; delete list
                for (k = 1; k <= runs["numbrook"] && k <= runs["bare"]; k++)
                    if (("numbrook", m, k) in value && ("bare", m, k) in value && value["bare", m, k] > 0)
                        list[++n] = value["numbrook", m, k] / value["bare", m, k]
                r = median(list, n)
                print row "\t" (r == "" ? "" : sprintf("%.2f", r))
            }
        }' "$1"
}

instructions() {
    local dump
    printf 'run\tready_Ir\n'
    for dump in "$1"/callgrind.run*.1; do
        [ -f "$dump" ] || continue
        printf '%s\t%s\n' "$(basename "${dump%.1}")" "$(awk '/^(totals|summary):/ { ir = $2 } END { print ir }' "$dump")"
    done
}

"$@"
