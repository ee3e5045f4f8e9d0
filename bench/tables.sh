#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns the raw lines of scripts/bench into tab-separated tables (with a header line).
#   tables.sh startup RUNS_LOG    one row a figure: the median for the bare window and for each
#                                 Numbrook label (numbrook, numbrook_uk), and the median of the ratios
#                                 label / bare taken round by round (the k-th start of one paired with
#                                 the k-th of the other); the row ready_vs_bare_paint pairs Numbrook's
#                                 icon_ms (all pages ready) with the bare window's paint_ms
#   tables.sh instructions DIR    one row a callgrind run: the instructions up to the first flush of
#                                 painted pixels, and up to the settled window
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
            split("map_ms paint_ms settled_ms icon_ms ready_cpu_ms rss_kb anon_kb exit_ms idle_cpu_pct idle_paints_per_s steady_rss_kb idle_growth_kb load1", order, " ")
            split("numbrook numbrook_uk", labels, " ")
            printf "metric\tbare"
            for (l = 1; l in labels; l++) printf "\t%s\t%s", labels[l], l == 1 ? "ratio" : "ratio_" substr(labels[l], 10)
            print ""
            for (o = 1; o in order; o++) {
                m = order[o]
                if (!(m in metrics)) continue
                printf "%s\t%s", m, middle("bare", m)
                for (l = 1; l in labels; l++) printf "\t%s\t%s", middle(labels[l], m), paired(labels[l], m, "bare", m)
                print ""
            }
            printf "ready_vs_bare_paint\t"
            for (l = 1; l in labels; l++) printf "\t\t%s", paired(labels[l], "icon_ms", "bare", "paint_ms")
            print ""
        }
        function middle(label, m,    k, n, list) {
            n = 0
            for (k = 1; k <= runs[label]; k++) if ((label, m, k) in value) list[++n] = value[label, m, k]
            return median(list, n)
        }
        # The median of label m / other n, start by start.
        function paired(label, m, other, n,    k, c, list, r) {
            c = 0
            for (k = 1; k <= runs[label] && k <= runs[other]; k++)
                if ((label, m, k) in value && (other, n, k) in value && value[other, n, k] > 0)
                    list[++c] = value[label, m, k] / value[other, n, k]
            r = median(list, c)
            return r == "" ? "" : sprintf("%.2f", r)
        }' "$1"
}

# Each run dumps after every flush of painted pixels (RUN.1 is the first) and once more when the
# window has settled (the last numbered part); the parts add up to the start-up.
instructions() {
    local first run
    printf 'run\tfirst_paint_Ir\tready_Ir\n'
    for first in "$1"/callgrind.run*.1; do
        [ -f "$first" ] || continue
        run=${first%.1}
        printf '%s\t%s\t%s\n' "$(basename "$run")" "$(awk '/^(totals|summary):/ { print $2; exit }' "$first")" \
            "$(awk 'FNR == 1 { counted = 0 } /^(totals|summary):/ && !counted { ir += $2; counted = 1 } END { print ir }' "$run".[0-9]*)"
    done
}

"$@"
