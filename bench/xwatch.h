// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/*
 * Watching and driving one X window for the benchmarks: when its content changes (XDamage), input
 * as a real keyboard and mouse would give it (XTest), and the CPU and memory of the process
 * behind it (/proc). No policy here: what to send and what to time is the caller's.
 */
#pragma once

#include <X11/Xlib.h>

double now_ms(void);

/* Opens $DISPLAY; 0 when it cannot, or the server lacks DAMAGE or XTEST. */
int xw_open(void);
void xw_close(void);
/* The viewable top-level window with this exact title, waited for up to seconds; 0 if none. */
Window xw_find_window(const char *title, double seconds);
/* The process that owns the window (_NET_WM_PID), 0 if it does not say. */
long xw_window_pid(Window w);
/* Watches the window's content, gives it the keyboard focus, and takes its place on the screen. */
void xw_attach(Window w);

/* Handles X events until the deadline (ms, as now_ms); returns the time of the first change of the
 * window seen, or -1. With stop_at_change it returns at that first change. */
double xw_pump_until(double deadline, int stop_at_change);
/* Waits until the window has not changed for quiet_ms, at most max_ms. */
void xw_wait_quiet(int quiet_ms, int max_ms);
/* When the window last changed, -1 before any change. */
double xw_last_change(void);

/* Input at a place in the window's own coordinates, and keys to the focused window. */
void xw_move_to(int x, int y);
void xw_click(void);
void xw_key(KeySym sym);

/* On-CPU time of all the process's threads in ns (schedstat), -1 if unreadable. */
double proc_cpu_ns(long pid);
/* Resident memory in kB, -1 if unreadable. */
long proc_rss_kb(long pid);
