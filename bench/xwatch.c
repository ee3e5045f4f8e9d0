// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#define _GNU_SOURCE
#include "xwatch.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

// Drives and watches one X window for the timing programs: it injects pointer and key input
// through XTEST and learns of repaints through XDamage. All functions share the connection opened
// by xw_open, and xw_attach must follow before the pointer is placed or changes are reported.
// Damage events are read only inside xw_pump_until, which stamps last_change; the quiet wait
// builds on that stamp. The proc_ functions need no display and read a process's CPU and memory
// from /proc.
static Display *dpy;
static int damage_base;
// The window's top-left corner on the root, taken once in xw_attach; a window moved later would be
// clicked at its old place.
static int win_x, win_y;
// When the latest damage event was read, on the now_ms clock; -1 until the first one.
static double last_change = -1;

// Monotonic, so setting the wall clock cannot distort an interval; only differences between two
// readings mean anything.
double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* A window may go away between listing and asking: such errors are expected, not fatal. */
static int ignore_error(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0;
}

int xw_open(void)
{
    dpy = XOpenDisplay(NULL);
    if (!dpy)
        return 0;
    XSetErrorHandler(ignore_error);
    int error_base, major, minor;
    return XDamageQueryExtension(dpy, &damage_base, &error_base)
           && XTestQueryExtension(dpy, &error_base, &error_base, &major, &minor);
}

void xw_close(void)
{
    XCloseDisplay(dpy);
}

static int has_title(Window w, const char *title)
{
    Atom net_name = XInternAtom(dpy, "_NET_WM_NAME", False), utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type;
    int format, same = 0;
    unsigned long n, after;
    unsigned char *data = NULL;
    char *name = NULL;
    // The length counts 32-bit units, so up to 4096 bytes are read; Xlib adds a terminating zero,
    // which lets strcmp work on the data.
    if (XGetWindowProperty(dpy, w, net_name, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success
        && data) {
        same = !strcmp((char *)data, title);
        XFree(data);
    }
    // Windows without a matching UTF-8 title are tried by their older WM_NAME.
    if (!same && XFetchName(dpy, w, &name) && name) {
        same = !strcmp(name, title);
        XFree(name);
    }
    return same;
}

// Looks only at the root's direct children, at least once even for zero seconds, then every 50 ms;
// returns 0 when time runs out.
Window xw_find_window(const char *title, double seconds)
{
    double end = now_ms() + seconds * 1000;
    do {
        Window r, p, *kids = NULL, found = 0;
        unsigned int n = 0;
        if (XQueryTree(dpy, DefaultRootWindow(dpy), &r, &p, &kids, &n)) {
            for (unsigned int i = 0; i < n && !found; i++) {
                XWindowAttributes a;
                if (XGetWindowAttributes(dpy, kids[i], &a) && a.map_state == IsViewable && has_title(kids[i], title))
                    found = kids[i];
            }
            if (kids)
                XFree(kids);
        }
        if (found)
            return found;
        usleep(50000);
    } while (now_ms() < end);
    return 0;
}

long xw_window_pid(Window w)
{
    Atom net_pid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = NULL;
    long found = 0;
    if (XGetWindowProperty(dpy, w, net_pid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success
        && data) {
        // Xlib hands back 32-bit items as longs, even where a long has 64 bits.
        if (n == 1 && format == 32)
            found = *(long *)data;
        XFree(data);
    }
    return found;
}

void xw_attach(Window w)
{
    Window child;
    XDamageCreate(dpy, w, XDamageReportNonEmpty);
    XSetInputFocus(dpy, w, RevertToPointerRoot, CurrentTime);
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &win_x, &win_y, &child);
    // The round trip ensures the server has handled the damage and focus requests before any input
    // is sent.
    XSync(dpy, False);
}

// Returns the time of the first change read during this call, or -1 if the deadline passes without
// one. With stop_at_change, later events stay queued for the next call.
double xw_pump_until(double deadline, int stop_at_change)
{
    int fd = ConnectionNumber(dpy);
    double first = -1;
    for (;;) {
        // The queue must be emptied before select: events Xlib has already read no longer make the
        // socket readable. XPending also flushes pending requests.
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type != damage_base + XDamageNotify)
                continue;
            /* Clearing the damage arms the next report: one event per change, not per pixel. */
            XDamageSubtract(dpy, ((XDamageNotifyEvent *)&ev)->damage, None, None);
            last_change = now_ms();
            if (first < 0)
                first = last_change;
            if (stop_at_change)
                return first;
        }
        double left = deadline - now_ms();
        if (left <= 0)
            return first;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {0, (long)(left * 1000)};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
}

void xw_wait_quiet(int quiet_ms, int max_ms)
{
    double end = now_ms() + max_ms;
    for (;;) {
        double since = last_change < 0 ? quiet_ms : now_ms() - last_change;
        if (since >= quiet_ms || now_ms() >= end)
            return;
        // Waits just the missing part: with 40 ms wanted and a change 15 ms ago, it pumps for 25
        // ms, and a change meanwhile starts the count again.
        xw_pump_until(now_ms() + (quiet_ms - since), 0);
    }
}

double xw_last_change(void)
{
    return last_change;
}

void xw_move_to(int x, int y)
{
    XTestFakeMotionEvent(dpy, -1, win_x + x, win_y + y, CurrentTime);
    XFlush(dpy);
}

void xw_click(void)
{
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}

void xw_key(KeySym sym)
{
    // Only the key itself is pressed, without Shift, so the symbol must be one the key gives
    // unmodified.
    KeyCode code = XKeysymToKeycode(dpy, sym);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
}

// Adds up the on-CPU nanoseconds of the threads alive now, or returns -1 if the process cannot be
// read. An ended thread's time drops out of the sum.
double proc_cpu_ns(long pid)
{
    char path[320];
    double sum = 0;
    snprintf(path, sizeof path, "/proc/%ld/task", pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    struct dirent *task;
    while ((task = readdir(tasks))) {
        if (task->d_name[0] == '.')
            continue;
        snprintf(path, sizeof path, "/proc/%ld/task/%s/schedstat", pid, task->d_name);
        FILE *f = fopen(path, "r");
        unsigned long long ns = 0;
        // A thread may end between the listing and the open; it then adds nothing.
        if (f && fscanf(f, "%llu", &ns) == 1)
            sum += ns;
        if (f)
            fclose(f);
    }
    closedir(tasks);
    return sum;
}

long proc_rss_kb(long pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%ld/status", pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (!strncmp(line, "VmRSS:", 6))
            kb = atol(line + 6);
    fclose(f);
    return kb;
}
