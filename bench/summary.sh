#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns one results folder of scripts/bench into a markdown table: each goal, the figure measured
# (medians of the runs; ratios are paired with the bare Qt window of the same run) and whether it
# was met. Figures whose measurement did not run show as "not measured".
# usage: bench/summary.sh RESULTS_DIR
set -uo pipefail
R=${1:?results folder}

# cell FILE ROW COLUMN: the value in a tab-separated table with a header line, "" when absent.
cell() {
    [ -f "$1" ] || return 0
    awk -F'\t' -v row="$2" -v col="$3" '
        NR == 1 { for (i = 1; i <= NF; i++) if ($i == col) c = i; next }
        $1 == row && c { print $c; exit }' "$1"
}

# median KEY FILE...: the median of KEY=value over every line of the files, "" when none.
median() {
    local key=$1
    shift
    cat "$@" 2>/dev/null | tr ' ' '\n' | grep -E "^$key=" | cut -d= -f2 | awk '$1 >= 0' | sort -g |
        awk '{ v[NR] = $1 } END { if (NR) printf "%g", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# total KEY FILE...: the sum of KEY=value over every line of the files.
total() {
    local key=$1
    shift
    cat "$@" 2>/dev/null | tr ' ' '\n' | grep -E "^$key=" | cut -d= -f2 | awk '{ s += $1 } END { print s + 0 }'
}

# median_column FILE COLUMN: the median of a column of a tab-separated table with a header line.
median_column() {
    [ -f "$1" ] || return 0
    awk -F'\t' -v col="$2" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == col) c = i; next } c && $c ~ /^[0-9.]+$/ { print $c }' "$1" |
        sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%g", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

calc() { awk "BEGIN { printf \"%.${2:-1}f\", $1 }"; }

# verdict VALUE OP LIMIT: "met", or how far the figure is off; "not measured" without a value.
verdict() {
    [ -n "$1" ] || { echo "not measured"; return; }
    if awk -v v="$1" -v l="$3" "BEGIN { exit !(v $2 l) }"; then
        echo "met"
    else
        echo "**missed** by $(calc "$1 - $3" 2)"
    fi
}

mb() { [ -n "$1" ] && calc "$1 / 1024" 1; }
# or_dash VALUE [UNIT]: the value with its unit, or a dash when it was not measured.
or_dash() { if [ -n "$1" ]; then echo "$1${2:+ $2}"; else echo "–"; fi; }

T=$R/startup/summary.tsv
A=("$R"/actions/run*.txt)
X=$R/actions/launch.log

paint=$(cell "$T" paint_ms numbrook)
paint_bare=$(cell "$T" paint_ms bare)
paint_ratio=$(cell "$T" paint_ms ratio)
paint_uk=$(cell "$T" paint_ms numbrook_uk)
paint_ratio_uk=$(cell "$T" paint_ms ratio_uk)
ready=$(cell "$T" icon_ms numbrook)
ready_uk=$(cell "$T" icon_ms numbrook_uk)
ready_ratio=$(cell "$T" ready_vs_bare_paint ratio)
ready_ratio_uk=$(cell "$T" ready_vs_bare_paint ratio_uk)
cpu=$(cell "$T" ready_cpu_ms numbrook)
cpu_bare=$(cell "$T" ready_cpu_ms bare)
cpu_ratio=$(cell "$T" ready_cpu_ms ratio)
# instructions COLUMN: "ratio × (numbrook M vs bare M Ir)", or a dash.
instructions() {
    local ir ir_bare
    ir=$(median_column "$R/instr-numbrook/instr.tsv" "$1")
    ir_bare=$(median_column "$R/instr-bare/instr.tsv" "$1")
    if [ -n "$ir" ] && [ -n "$ir_bare" ]; then
        echo "$(calc "$ir / $ir_bare" 2) × ($(calc "$ir / 1e6" 1) M vs $(calc "$ir_bare / 1e6" 1) M Ir)"
    else
        echo –
    fi
}
ir_first=$(instructions first_paint_Ir)
ir_ready=$(instructions ready_Ir)
ratio_of() { [ "$1" = – ] || echo "${1%% *}"; }
rss=$(cell "$T" rss_kb numbrook)
rss_bare=$(cell "$T" rss_kb bare)
anon=$(cell "$T" anon_kb numbrook)
idle_growth_kb=$(cell "$T" idle_growth_kb numbrook)
idle_growth=
[ -n "$idle_growth_kb" ] && idle_growth=$(calc "$idle_growth_kb / 1024" 2)
before=$(median rss_before_test_kb "${A[@]}")
after1=$(median rss_after_test1_kb "${A[@]}")
after2=$(median rss_after_test2_kb "${A[@]}")
after_idle=$(median steady_rss_kb "$X")
test_growth=
[ -n "$after1" ] && [ -n "$after2" ] && test_growth=$(calc "($after2 - $after1) / 1024" 2)
idle_cpu=$(cell "$T" idle_cpu_pct numbrook)
idle_cpu_bare=$(cell "$T" idle_cpu_pct bare)
idle_paints=$(cell "$T" idle_paints_per_s numbrook)
[ -n "$idle_cpu" ] || idle_cpu=$(median idle_cpu_pct "${A[@]}")
[ -n "$idle_paints" ] || idle_paints=$(median idle_repaints_per_s "${A[@]}")
test_cpu=$(median test_idle_cpu_pct "${A[@]}")
test_paints=$(median test_idle_repaints_per_s "${A[@]}")
exit_ms=$(cell "$T" exit_ms numbrook)
exit_bare=$(cell "$T" exit_ms bare)
exit_after_tests=$(median exit_ms "$X")

worst_action= worst_name=
action_rows=
for kind in first_show_result first_show_settings first_show_matrix first_show_tables first_show_about tab_click \
    start_click digit_key enter_key digit_click enter_click; do
    first=$(median "${kind}_ms" "${A[@]}")
    done_ms=$(median "${kind}_done_ms" "${A[@]}")
    p90=$(median "${kind}_p90_ms" "${A[@]}")
    slowest=$(median "${kind}_max_ms" "${A[@]}")
    [ -n "$first" ] || continue
    action_rows+="| $kind | $first | $p90 | $slowest | $done_ms | $(total "${kind}_n" "${A[@]}") |"$'\n'
    if [ -z "$worst_action" ] || awk -v a="$done_ms" -v b="$worst_action" 'BEGIN { exit !(a > b) }'; then
        worst_action=$done_ms worst_name=$kind
    fi
done

echo "Measured $(date '+%Y-%m-%d') on $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'),"
echo "$(nproc) cores, Debian $(cat /etc/debian_version 2>/dev/null), Qt $(pkg-config --modversion Qt6Widgets 2>/dev/null), under Xvfb."
echo "Load average (1/5/15 min) as each phase began: $(paste -sd';' "$R/load.log" 2>/dev/null | sed 's/;/; /g')."
echo
echo "| goal | measured | verdict |"
echo "|---|---|---|"
echo "| start → first painted window < 200 ms | $(or_dash "$paint" ms) (bare Qt window $(or_dash "$paint_bare" ms)) | $(verdict "$paint" '<' 200) |"
echo "| start → first paint ≤ 1.15 × bare, paired rounds, English | $(or_dash "$paint_ratio" ×) | $(verdict "$paint_ratio" '<=' 1.15) |"
echo "| the same in Ukrainian, the widest language | $(or_dash "$paint_ratio_uk" ×) ($(or_dash "$paint_uk" ms)) | $(verdict "$paint_ratio_uk" '<=' 1.15) |"
# 1.43 × the bare window's first paint: Numbrook's own first paint before the other pages waited
# for it (scripts/bench, 2026-12-17).
echo "| start → all pages ready (the window icon, set last) ≤ the first paint before the deferral, 1.43 × bare | $(or_dash "$ready_ratio" ×) ($(or_dash "$ready" ms)); Ukrainian $(or_dash "$ready_ratio_uk" ×) ($(or_dash "$ready_uk" ms)) | $(verdict "$ready_ratio" '<=' 1.43) |"
echo "| (for reference) CPU start → settled, all threads, paired rounds | $(or_dash "$cpu_ratio" ×) ($(or_dash "$cpu") vs $(or_dash "$cpu_bare" ms)) | – |"
echo "| instructions start → first paint ≤ 1.3 × bare, all threads | $ir_first | $(verdict "$(ratio_of "$ir_first")" '<=' 1.3) |"
echo "| instructions start → ready ≤ 2.0 × bare | $ir_ready | $(verdict "$(ratio_of "$ir_ready")" '<=' 2.0) |"
echo "| resident memory when settled ≤ 33.2 MiB (before the deferral) | $(or_dash "$(mb "$rss")" MiB), anon $(or_dash "$(mb "$anon")" MiB) (bare $(or_dash "$(mb "$rss_bare")" MiB)) | $(verdict "$(mb "$rss")" '<=' 33.2) |"
echo "| no growth after 10 s idle | $(or_dash "$idle_growth" MiB) | $(verdict "$idle_growth" '<=' 0.5) |"
echo "| no growth after a 100-question test | before $(or_dash "$(mb "$before")"), after test 1 $(or_dash "$(mb "$after1")"), after test 2 $(or_dash "$(mb "$after2")"), +10 s idle $(or_dash "$(mb "$after_idle")" MiB); test 1 → 2: $(or_dash "$test_growth" MiB) | $(verdict "$test_growth" '<=' 0.5) |"
echo "| idle, no test: ≤ 0.2 % of a core, 1 repaint/s | $(or_dash "$idle_cpu" %), $(or_dash "$idle_paints" repaints/s) (bare $(or_dash "$idle_cpu_bare" %)) | $(verdict "$idle_cpu" '<=' 0.2) |"
echo "| idle, test running: ≤ 0.5 % | $(or_dash "$test_cpu" %), $(or_dash "$test_paints" repaints/s) | $(verdict "$test_cpu" '<=' 0.5) |"
echo "| close → process exit < 30 ms | $(or_dash "$exit_ms" ms) (bare $(or_dash "$exit_bare" ms); after two full tests $(or_dash "$exit_after_tests" ms)) | $(verdict "$exit_ms" '<' 30) |"
echo "| a learner's action → repainted window < 16 ms | slowest kind, median: $(or_dash "$worst_name") $(or_dash "$worst_action" ms) | $(verdict "$worst_action" '<' 16) |"
echo
echo "Actions (ms from the input sent to the first repaint, its 90th percentile and maximum, and to the end of that burst"
echo "of painting; medians over the runs; first_show_* is a page's first showing, tab_click any later one):"
echo
echo "| action | first repaint | p90 | max | done | samples |"
echo "|---|---|---|---|---|---|"
printf '%s' "$action_rows"
echo
echo "CPU per action (handler and paint): $(or_dash "$(median cpu_per_action_ms "${A[@]}")" ms)."
if [ -f "$R/engine.txt" ]; then
    echo
    echo "Engine (Google Benchmark, median of 5 repetitions, CPU time):"
    echo
    awk '/_median/ { sub(/_median$/, "", $1); printf "- %s: %s %s\n", $1, $4, $5 }' "$R/engine.txt"
fi
