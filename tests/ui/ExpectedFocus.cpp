// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExpectedFocus.h"

#include <QStringList>

namespace ExpectedFocus {

namespace {

// The Tab order: the tab row, each page's controls from the Learn page to the About page, then
// the buttons below the pages from left to right.
const QStringList Order = {
    TabRow,
    "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9", "Button10",
    "Button11", "Button12",
    "ListView1",
    "ComboRangeTablefrom", "ComboRangeTable", "ComboNumberTests",
    "ComboNumber0", "ComboNumber1", "ComboNumber2", "ComboNumber3",
    "ComboSelect", "ComboSelect2", "ComboTestH", "ComboTestM", "ComboTestS", "CheckBox3", "CheckBox1", "CheckBox2",
    "StringGrid1",
    "StringGrid2",
    "Label17", "Label18",
    "Button14", "Button15", "Button13", "Button16",
};

const int PageStarts[] = {1, 13, 14, 29, 30, 31, 33}; // the first element of each page, then the end

} // namespace

int pageOf(const QString& element)
{
    const qsizetype at = Order.indexOf(element);
    for (int page = 0; page < 6; ++page)
        if (at >= PageStarts[page] && at < PageStarts[page + 1])
            return page;
    return -1;
}

QString next(const QString& from, bool forward, const std::function<bool(const QString&)>& canTakeFocus)
{
    const qsizetype count = Order.size();
    const qsizetype start = from == Window ? (forward ? -1 : count) : Order.indexOf(from);
    for (qsizetype step = 1; step <= count; ++step) {
        const QString& candidate = Order[((start + (forward ? step : -step)) % count + count) % count];
        if (canTakeFocus(candidate))
            return candidate;
    }
    return from;
}

} // namespace ExpectedFocus
