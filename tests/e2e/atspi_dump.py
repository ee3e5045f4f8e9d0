#!/usr/bin/python3 -I

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints what the Numbrook window shows, read through the accessibility bus (AT-SPI) as a screen
# reader reads it: one accessible object a line, depth first, tab-separated:
#   role  name  description  text  showing|hidden  [row,column  current|other for a table cell]
#                                                  [x,y for a page tab: its middle on the screen]
# "showing" means the object and every object above it have the state SHOWING (Qt marks the
# cells and list items of a page that is not shown as SHOWING too); the objects below a hidden
# one are not listed.
# A table's current cell, the one the arrow keys move, is the cell with the state FOCUSED.
# Tabs, newlines and backslashes inside the fields are written as \t, \n and \\.
# With "again", it reads the window over and over as a screen reader does, a line "--" after each
# whole read, until the window is gone from the bus (the bus ended, say) or the SECONDS are over.
# Run with Debian's /usr/bin/python3 (python3-pyatspi). Usage: atspi_dump.py [TITLE] [SECONDS] [again]
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = sys.argv[1] if len(sys.argv) > 1 else "Numbrook 1.3.1.1 Free"
WAIT = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
AGAIN = len(sys.argv) > 3 and sys.argv[3] == "again"


def children(obj):
    try:
        return [obj.get_child_at_index(i) for i in range(obj.get_child_count())]
    except GLib.Error:
        return []


# The window with the title, from any application on the bus; None when there is none.
def find_window():
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for app in children(desktop):
        for window in children(app) if app else []:
            if window and window.get_name() == TITLE:
                return window
    return None


def field(value):
    value = value or ""
    return value.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def text_of(obj):
    if "Text" not in obj.get_interfaces():
        return ""
    return obj.get_text(0, -1)


# "row,column" of a cell in its table, from the table's own index of its children.
def cell_place(obj, table):
    index = obj.get_index_in_parent()
    return f"{table.get_row_at_index(index)},{table.get_column_at_index(index)}"


def dump(obj, parent=None, parent_role=None, parent_showing=True):
    role, showing = None, parent_showing
    try:
        role = obj.get_role()
        showing = showing and obj.get_state_set().contains(Atspi.StateType.SHOWING)
        fields = [
            Atspi.role_get_name(role),
            field(obj.get_name()),
            field(obj.get_description()),
            field(text_of(obj)),
            "showing" if showing else "hidden",
        ]
        if role == Atspi.Role.TABLE_CELL and parent_role == Atspi.Role.TABLE:
            fields.append(cell_place(obj, parent))
            current = obj.get_state_set().contains(Atspi.StateType.FOCUSED)
            fields.append("current" if current else "other")
        if role == Atspi.Role.PAGE_TAB:
            box = obj.get_extents(Atspi.CoordType.SCREEN)
            fields.append(f"{box.x + box.width // 2},{box.y + box.height // 2}")
        print("\t".join(fields))
    except GLib.Error as error:
        print(f"atspi_dump: skipped an object: {error.message}", file=sys.stderr)
    # Below a hidden object nothing shows: its subtree (a page's grid of 400 cells) is left
    # unread, which on a busy machine saves seconds a read.
    if not showing:
        return
    for child in children(obj):
        if child is not None:
            dump(child, obj, role, showing)


def main():
    deadline = time.monotonic() + WAIT
    window = find_window()
    while window is None and time.monotonic() < deadline:
        time.sleep(0.2)
        window = find_window()
    if window is None:
        print(f"atspi_dump: no window titled '{TITLE}' on the accessibility bus after {WAIT:g} s",
              file=sys.stderr)
        return 1
    dump(window)
    while AGAIN and time.monotonic() < deadline:
        print("--", flush=True)
        window = find_window()
        if window is None:
            break
        dump(window)
    return 0


if __name__ == "__main__":
    sys.exit(main())
