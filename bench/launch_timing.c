// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/*
 * launch_timing: what starting, idling and closing a program's window costs.
 *
 * It starts COMMAND on the X display and watches every new top-level window from its creation
 * (XDamage), so the first paint is seen however fast it comes. Times are from the moment before
 * the program is started:
 *   map_ms      the window with the title is mapped
 *   paint_ms    its first content reaches the X server (the first damage after the map)
 *   settled_ms  its last change before QUIET_MS without any (the start-up is over)
 *   icon_ms     its icon is set (_NET_WM_ICON), -1 if it has none by then: Numbrook sets it once
 *               its whole window is built, so for it this is the time until all pages are ready
 * At that point it reads the process: ready_cpu_ms (CPU of all its threads so far), rss_kb and
 * anon_kb. It then runs HOOK, if given (with XL_WIN and XL_PID in its environment), idles for
 * IDLE seconds if asked (idle_cpu_pct, idle_paints_per_s, steady_rss_kb), and closes the window
 * as its close box does (WM_DELETE_WINDOW): exit_ms is the time until the process has ended.
 *
 * usage: launch_timing -t TITLE [-q QUIET_MS] [-i IDLE_S] [-r HOOK] [-T TIMEOUT_S] [-C CLOSE_S] -- COMMAND...
 * Output: one line of key=value pairs, ok=1 when every step was seen. Exit status 0 when ok.
 */
#define _GNU_SOURCE
#include "xwatch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

static Display *dpy;
static int damage_base;
static Window target;
static double start, map_ms = -1, paint_ms = -1, last_change = -1, icon_ms = -1;
static long paints;

static int ignore_error(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0;
}

static int has_title(Window w, const char *title)
{
    XTextProperty name;
    int same = 0;
    Atom net_name = XInternAtom(dpy, "_NET_WM_NAME", False);
    if (XGetTextProperty(dpy, w, &name, net_name) || XGetWMName(dpy, w, &name)) {
        same = name.value && !strcmp((const char *)name.value, title);
        XFree(name.value);
    }
    return same;
}

/* Handles the X events that come until the deadline (ms, as now_ms). */
static void pump(double deadline, const char *title)
{
    int fd = ConnectionNumber(dpy);
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == DefaultRootWindow(dpy)) {
                XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
                XSelectInput(dpy, ev.xcreatewindow.window, PropertyChangeMask);
            } else if (ev.type == PropertyNotify && ev.xproperty.window == target && icon_ms < 0 &&
                       ev.xproperty.atom == XInternAtom(dpy, "_NET_WM_ICON", False)) {
                icon_ms = now_ms() - start;
            } else if (ev.type == MapNotify && !target && has_title(ev.xmap.window, title)) {
                target = ev.xmap.window;
                map_ms = now_ms() - start;
            } else if (ev.type == damage_base + XDamageNotify) {
                XDamageNotifyEvent *d = (XDamageNotifyEvent *)&ev;
                XDamageSubtract(dpy, d->damage, None, None);
                if (!target || d->drawable != target)
                    continue;
                last_change = now_ms();
                paints++;
                if (paint_ms < 0)
                    paint_ms = last_change - start;
            }
        }
        double left = deadline - now_ms();
        if (left <= 0)
            return;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {(long)(left / 1000), (long)(left * 1000) % 1000000};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
}

static long anon_kb(pid_t pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (!strncmp(line, "RssAnon:", 8))
            kb = atol(line + 8);
    fclose(f);
    return kb;
}

/* Asks the window to close as its close box does, and times the end of the process. */
static double close_and_wait(pid_t pid, double seconds)
{
    XEvent ev = {0};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = target;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    ev.xclient.data.l[1] = CurrentTime;
    double asked = now_ms();
    XSendEvent(dpy, target, False, NoEventMask, &ev);
    XFlush(dpy);
    while (now_ms() - asked < seconds * 1000) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return now_ms() - asked;
        usleep(200);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    return -1;
}

int main(int argc, char *argv[])
{
    const char *title = NULL, *hook = NULL;
    double quiet = 500, idle = 0, timeout = 60, close_wait = 20;
    int opt;
    while ((opt = getopt(argc, argv, "t:q:i:r:T:C:")) != -1) {
        switch (opt) {
        case 't': title = optarg; break;
        case 'q': quiet = atof(optarg); break;
        case 'i': idle = atof(optarg); break;
        case 'r': hook = optarg; break;
        case 'T': timeout = atof(optarg); break;
        case 'C': close_wait = atof(optarg); break;
        default: return 1;
        }
    }
    if (!title || optind >= argc) {
        fprintf(stderr, "usage: launch_timing -t TITLE [-q QUIET_MS] [-i IDLE_S] [-r HOOK] [-T TIMEOUT_S] [-C CLOSE_S] -- COMMAND...\n");
        return 1;
    }
    int error_base;
    if (!(dpy = XOpenDisplay(NULL)) || !XDamageQueryExtension(dpy, &damage_base, &error_base)) {
        fprintf(stderr, "launch_timing: no X display with the DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignore_error);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[optind], argv + optind);
        _exit(127);
    }
    /* Start-up: until the window has painted and then stayed unchanged for QUIET_MS. */
    double give_up = start + timeout * 1000;
    while (now_ms() < give_up && (paint_ms < 0 || now_ms() - last_change < quiet))
        pump(paint_ms < 0 ? now_ms() + 50 : last_change + quiet, title);
    if (paint_ms < 0) {
        printf("ok=0 map_ms=%.1f paint_ms=-1\n", map_ms);
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
        return 2;
    }
    printf("ok=1 map_ms=%.1f paint_ms=%.1f settled_ms=%.1f icon_ms=%.1f ready_cpu_ms=%.1f rss_kb=%ld anon_kb=%ld", map_ms,
           paint_ms, last_change - start, icon_ms, proc_cpu_ns(pid) / 1e6, proc_rss_kb(pid), anon_kb(pid));
    fflush(stdout);

    if (hook) {
        char value[32];
        snprintf(value, sizeof value, "%lu", (unsigned long)target);
        setenv("XL_WIN", value, 1);
        snprintf(value, sizeof value, "%d", (int)pid);
        setenv("XL_PID", value, 1);
        if (system(hook) != 0)
            fprintf(stderr, "launch_timing: the hook failed: %s\n", hook);
    }
    if (idle > 0) {
        double cpu = proc_cpu_ns(pid);
        paints = 0;
        pump(now_ms() + idle * 1000, title);
        printf(" idle_s=%g idle_cpu_pct=%.3f idle_paints_per_s=%.2f steady_rss_kb=%ld", idle,
               (proc_cpu_ns(pid) - cpu) / (idle * 1e9) * 100, paints / idle, proc_rss_kb(pid));
    }
    double exit_ms = close_and_wait(pid, close_wait);
    printf(" exit_ms=%.1f\n", exit_ms);
    return exit_ms < 0 ? 2 : 0;
}
