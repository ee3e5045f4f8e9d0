// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/*
 * action_timing: what a learner's actions cost in the running Numbrook window.
 *
 * It plays a learner on an X display and times each action from the moment the input is sent to
 * the moment the window's new content reaches the X server (the first XDamage event on the
 * window), and to the end of that burst of painting. Between the actions it measures the
 * program's CPU and resident memory, with no test running and with one running.
 *
 * The script: settle; idle without a test; every page shown for the first time, then every page
 * again; Settings page, "Number of Tests" picked (100 unless told otherwise); then TESTS times:
 * "Start Test" (after the first one, idle with the test running), and every question answered
 * "1", mostly wrong, so nearly every answer also goes to the missed list; odd questions on the
 * keyboard ("1", Return), even ones on the keypad (click "1", click "Enter"). The last Enter ends
 * the test and brings up the Result page with the whole log. The memory after each test tells a
 * leak (growth from test to test) from the first use of the pages.
 *
 * Timer ticks repaint the window once a second (the wall clock, and the countdown during a
 * test); an action is sent only after the window has been quiet for a while, and a tick that
 * still falls into an action's measurement is rare enough to leave the medians alone.
 *
 * usage: action_timing (-w WINDOW | -t TITLE) [-p PID] [-n QUESTIONS] [-k TESTS] [-i IDLE_SECONDS] [-v]
 * Output: one line of key=value pairs on stdout; with -v every action on stderr.
 * Exit status 0 when every action was answered by a repaint, 2 otherwise, 1 on errors.
 */
#include "xwatch.h"

#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

/* Places in the window's own coordinates (the window is a fixed 569 x 485). */
enum { TAB_Y = 15, LEARN_TAB_X = 30, SETTINGS_TAB_X = 163 };
enum { COUNT_LIST_X = 382, COUNT_LIST_Y = 108 };
enum { START_X = 105, START_Y = 454 };
enum { KEY1_X = 399, KEY1_Y = 95 };    /* keypad "1" */
enum { ENTER_X = 460, ENTER_Y = 336 }; /* keypad "Enter" */

/* Changes closer than BURST_GAP_MS belong to one repaint. */
enum { QUIET_BEFORE_MS = 40, BURST_GAP_MS = 25, ANSWER_TIMEOUT_MS = 1000 };
enum { MAX_SAMPLES = 1024, MAX_TESTS = 5 };

typedef struct {
    const char *name;
    double first[MAX_SAMPLES], done[MAX_SAMPLES];
    int n, unanswered;
} Kind;

/* The pages hidden at start, each by its tab's middle, and what its first showing costs: a page's
 * widgets are polished and drawn the first time it comes up. */
static struct {
    int x;
    Kind first;
} pages[] = {
    {92, {.name = "first_show_result"}},  {SETTINGS_TAB_X, {.name = "first_show_settings"}},
    {277, {.name = "first_show_matrix"}}, {398, {.name = "first_show_tables"}},
    {474, {.name = "first_show_about"}},
};
enum { PAGES = sizeof pages / sizeof *pages };

static Kind start_click = {.name = "start_click"}, tab_click = {.name = "tab_click"},
            digit_key = {.name = "digit_key"}, enter_key = {.name = "enter_key"},
            digit_click = {.name = "digit_click"}, enter_click = {.name = "enter_click"};

static long pid;
static int verbose;

/* Sends one action once the window is quiet, then records when the repaint began and ended. */
static void timed(Kind *kind, void (*send)(long), long arg)
{
    xw_wait_quiet(QUIET_BEFORE_MS, 2000);
    double t0 = now_ms();
    send(arg);
    double first = xw_pump_until(t0 + ANSWER_TIMEOUT_MS, 1);
    if (first < 0) {
        kind->unanswered++;
        if (verbose)
            fprintf(stderr, "action_timing: %s: no repaint within %d ms\n", kind->name, ANSWER_TIMEOUT_MS);
        return;
    }
    xw_wait_quiet(BURST_GAP_MS, ANSWER_TIMEOUT_MS);
    double done = xw_last_change();
    if (kind->n < MAX_SAMPLES) {
        kind->first[kind->n] = first - t0;
        kind->done[kind->n] = done - t0;
        kind->n++;
    }
    if (verbose)
        fprintf(stderr, "action_timing: %s %.2f ms, done %.2f ms\n", kind->name, first - t0, done - t0);
}

static void click_sender(long unused)
{
    (void)unused;
    xw_click();
}

static void key_sender(long sym)
{
    xw_key((KeySym)sym);
}

/* A click at a place: the pointer goes there first, and the hover repaint is let pass. */
static void timed_click(Kind *kind, int x, int y)
{
    xw_move_to(x, y);
    xw_pump_until(now_ms() + 30, 0);
    timed(kind, click_sender, 0);
}

/* CPU % of one core and repaints a second over seconds of leaving the window alone. */
static void idle(double seconds, double *cpu_pct, double *repaints_per_s)
{
    double c0 = proc_cpu_ns(pid), t0 = now_ms(), end = t0 + seconds * 1000;
    long repaints = 0;
    double previous = -1;
    while (now_ms() < end) {
        double t = xw_pump_until(end, 1);
        if (t < 0)
            break;
        if (previous < 0 || t - previous >= BURST_GAP_MS)
            repaints++;
        previous = t;
    }
    double secs = (now_ms() - t0) / 1000;
    *cpu_pct = 100.0 * (proc_cpu_ns(pid) - c0) / 1e9 / secs;
    *repaints_per_s = repaints / secs;
}

/* Every page once for the first time, then all of them again. */
static void visit_pages(void)
{
    for (int i = 0; i < PAGES; i++)
        timed_click(&pages[i].first, pages[i].x, TAB_Y);
    timed_click(&tab_click, LEARN_TAB_X, TAB_Y);
    for (int i = 0; i < PAGES; i++)
        timed_click(&tab_click, pages[i].x, TAB_Y);
    timed_click(&tab_click, LEARN_TAB_X, TAB_Y);
}

/* Picks the test's length in "Number of Tests", which opens in a window of its own. */
static void choose_questions(int questions)
{
    timed_click(&tab_click, SETTINGS_TAB_X, TAB_Y);
    xw_move_to(COUNT_LIST_X, COUNT_LIST_Y);
    xw_pump_until(now_ms() + 100, 0);
    xw_click();
    xw_pump_until(now_ms() + 400, 0);
    if (questions == 100) {
        xw_key(XK_End);
    } else {
        xw_key(XK_Home); /* the list starts at 2 questions */
        for (int i = 2; i < questions; i++)
            xw_key(XK_Down);
    }
    xw_pump_until(now_ms() + 100, 0);
    xw_key(XK_Return);
    xw_pump_until(now_ms() + 300, 0);
}

/* Every question answered "1": odd ones on the keyboard, even ones on the keypad. */
static void answer_all(int questions)
{
    for (int q = 1; q <= questions; q++) {
        if (q % 2) {
            timed(&digit_key, key_sender, XK_1);
            timed(&enter_key, key_sender, XK_Return);
        } else {
            timed_click(&digit_click, KEY1_X, KEY1_Y);
            timed_click(&enter_click, ENTER_X, ENTER_Y);
        }
    }
}

static int by_value(const void *a, const void *b)
{
    double d = *(const double *)a - *(const double *)b;
    return (d > 0) - (d < 0);
}

static double quantile(double *v, int n, double q)
{
    if (n == 0)
        return -1;
    qsort(v, (size_t)n, sizeof *v, by_value);
    return v[(int)(q * (n - 1) + 0.5)];
}

/* Prints the kind's figures; returns how many of its actions went unanswered. */
static int print_kind(Kind *k)
{
    printf(" %s_n=%d %s_unanswered=%d", k->name, k->n, k->name, k->unanswered);
    printf(" %s_ms=%.2f %s_p90_ms=%.2f %s_max_ms=%.2f", k->name, quantile(k->first, k->n, 0.5), k->name,
           quantile(k->first, k->n, 0.9), k->name, quantile(k->first, k->n, 1.0));
    printf(" %s_done_ms=%.2f %s_done_p90_ms=%.2f", k->name, quantile(k->done, k->n, 0.5), k->name,
           quantile(k->done, k->n, 0.9));
    return k->unanswered;
}

int main(int argc, char **argv)
{
    const char *title = NULL;
    Window win = 0;
    int questions = 100, tests = 2, opt;
    double idle_s = 10;
    while ((opt = getopt(argc, argv, "w:t:p:n:k:i:v")) != -1) {
        switch (opt) {
        case 'w': win = strtoul(optarg, NULL, 0); break;
        case 't': title = optarg; break;
        case 'p': pid = atol(optarg); break;
        case 'n': questions = atoi(optarg); break;
        case 'k': tests = atoi(optarg); break;
        case 'i': idle_s = atof(optarg); break;
        case 'v': verbose = 1; break;
        default:
            fprintf(stderr, "usage: action_timing (-w WINDOW | -t TITLE) [-p PID] [-n QUESTIONS] [-k TESTS] "
                            "[-i IDLE_SECONDS] [-v]\n");
            return 1;
        }
    }
    if (tests < 1 || tests > MAX_TESTS || questions < 2 || questions > 100) {
        fprintf(stderr, "action_timing: 1..%d tests of 2..100 questions\n", MAX_TESTS);
        return 1;
    }
    if (!xw_open()) {
        fprintf(stderr, "action_timing: no display, or it lacks DAMAGE or XTEST\n");
        return 1;
    }
    if (!win && title)
        win = xw_find_window(title, 10);
    if (!win) {
        fprintf(stderr, "action_timing: no window to drive\n");
        return 1;
    }
    if (!pid)
        pid = xw_window_pid(win);
    if (pid <= 0) {
        fprintf(stderr, "action_timing: the window's process is unknown (give -p)\n");
        return 1;
    }
    xw_attach(win);
    xw_wait_quiet(500, 5000);

    double idle_cpu, idle_paints;
    idle(idle_s, &idle_cpu, &idle_paints);
    long rss_before = proc_rss_kb(pid);
    visit_pages();
    choose_questions(questions);

    long rss_after[MAX_TESTS] = {0};
    double test_cpu = -1, test_paints = -1, answering_cpu = 0, answering_ms = 0;
    for (int t = 0; t < tests; t++) {
        timed_click(&start_click, START_X, START_Y);
        if (t == 0)
            idle(idle_s, &test_cpu, &test_paints);
        double cpu0 = proc_cpu_ns(pid), t0 = now_ms();
        answer_all(questions);
        answering_cpu += proc_cpu_ns(pid) - cpu0;
        answering_ms += now_ms() - t0;
        xw_wait_quiet(500, 5000);
        rss_after[t] = proc_rss_kb(pid);
    }

    printf("ok=1 questions=%d tests=%d idle_s=%.0f idle_cpu_pct=%.3f idle_repaints_per_s=%.2f test_idle_cpu_pct=%.3f "
           "test_idle_repaints_per_s=%.2f rss_before_test_kb=%ld",
           questions, tests, idle_s, idle_cpu, idle_paints, test_cpu, test_paints, rss_before);
    for (int t = 0; t < tests; t++)
        printf(" rss_after_test%d_kb=%ld", t + 1, rss_after[t]);
    printf(" answering_ms=%.0f answering_cpu_ms=%.1f cpu_per_action_ms=%.3f", answering_ms, answering_cpu / 1e6,
           answering_cpu / 1e6 / (2.0 * questions * tests));
    int unanswered = 0;
    for (int i = 0; i < PAGES; i++)
        unanswered += print_kind(&pages[i].first);
    Kind *kinds[] = {&tab_click, &start_click, &digit_key, &enter_key, &digit_click, &enter_click};
    for (size_t i = 0; i < sizeof kinds / sizeof *kinds; i++)
        unanswered += print_kind(kinds[i]);
    printf("\n");
    xw_close();
    return unanswered ? 2 : 0;
}
