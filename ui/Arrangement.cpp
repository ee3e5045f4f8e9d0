// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arrangement.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The smallest key a child's finger hits reliably, in CSS pixels of a browser's page.
constexpr double FingerCss = 48;

// An element's place in its parent and, where its letters have a size of their own, their height
// in pixels. An empty size leaves the element as large as its text makes it (a label that sizes
// itself).
struct Place {
    const char* name;
    QRect rect;
    int fontPixels = 0;
};

// The keypad's twelve keys, Button1 .. Button12 on Panel1, by formula: the digits 1 to 9 in three
// columns with a gap between neighbours, "0" below them with "Clear" across the other two columns,
// and "Enter" across all three at the bottom.
struct Keypad {
    int top;
    QSize key;
    int gap;
    int enterHeight;
    int fontPixels;
};

struct Table {
    QSize window;
    std::vector<Place> places;
    Keypad keypad;
};

// The window as a desktop has always shown it. The page control is five pixels wider than the
// window: its right edge is cut off.
const Table Desktop{
    {569, 485},
    {
        {"PageControl1", {0, 0, 574, 423}},
        {"PageTabs", {0, 0, 574, 30}, 13},
        {"PageArea", {4, 34, 566, 383}},
        {"Panel2", {0, 0, 566, 383}},
        {"Shape1", {357, 12, 198, 360}},
        {"Shape2", {8, 12, 343, 360}},
        {"Shape5", {16, 34, 327, 88}},
        {"Shape6", {16, 258, 327, 88}},
        {"Label25", {68, 350, 0, 0}, 13},
        {"Panel4", {28, 37, 304, 84}},
        {"Label2", {2, 1, 300, 32}, 13},
        {"Label4", {2, 33, 300, 31}, 13},
        {"Label7", {2, 62, 300, 21}, 13},
        {"Panel3", {16, 138, 327, 107}},
        {"Shape7", {0, 0, 327, 107}},
        {"Edit1", {3, 26, 208, 46}, 40},
        {"Edit2", {220, 26, 105, 46}, 40},
        {"Panel5", {28, 260, 304, 84}},
        {"Label12", {2, 2, 300, 28}, 16},
        {"Label5", {2, 30, 300, 26}, 16},
        {"Label8", {2, 56, 300, 26}, 16},
        {"Panel1", {365, 27, 183, 326}},
        {"Button14", {12, 429, 187, 50}, 29},
        {"Button15", {200, 429, 75, 50}, 16},
        {"Button13", {276, 429, 79, 50}, 16},
        {"Button16", {361, 429, 198, 50}, 29},
    },
    {7, {60, 55}, 1, 88, 29},
};

// A phone held upright shows the window scaled to its width, to about 0.63 on a screen 360 CSS
// pixels wide: there 76 pixels make the 48 CSS pixels a finger needs. The tab row is on top; on the
// Learn page the status lines, the question and the clock lines are stacked above a keypad as wide
// as the page, and the four buttons lie in one row at the bottom. The other pages keep their
// places at the top of their taller area.
const Table Upright{
    {569, 900},
    {
        {"PageControl1", {0, 0, 574, 808}},
        {"PageTabs", {0, 0, 574, 56}, 13},
        {"PageArea", {4, 60, 566, 742}},
        {"Panel2", {0, 0, 566, 742}},
        {"Shape2", {8, 8, 550, 300}},
        {"Shape5", {16, 16, 534, 84}},
        {"Panel4", {28, 18, 510, 80}},
        {"Label2", {2, 1, 506, 26}, 20},
        {"Label4", {2, 27, 506, 26}, 20},
        {"Label7", {2, 53, 506, 26}, 20},
        {"Panel3", {16, 106, 534, 84}},
        {"Shape7", {0, 0, 534, 84}},
        {"Edit1", {4, 12, 340, 60}, 52},
        {"Edit2", {354, 12, 176, 60}, 52},
        {"Shape6", {16, 196, 534, 86}},
        {"Panel5", {28, 198, 510, 82}},
        {"Label12", {2, 2, 506, 26}, 22},
        {"Label5", {2, 28, 506, 26}, 22},
        {"Label8", {2, 54, 506, 26}, 22},
        {"Label25", {150, 285, 0, 0}, 16},
        {"Shape1", {8, 316, 550, 418}},
        {"Panel1", {16, 324, 534, 402}},
        {"Button14", {6, 814, 180, 80}, 29},
        {"Button15", {192, 814, 100, 80}, 20},
        {"Button13", {298, 814, 106, 80}, 20},
        {"Button16", {410, 814, 153, 80}, 29},
    },
    {0, {176, 78}, 3, 78, 44},
};

const Table& tableOf(Arrangement arrangement)
{
    return arrangement == Arrangement::Upright ? Upright : Desktop;
}

// slot 0 .. 11 is Button1 .. Button12.
QRect keyPlace(const Keypad& keypad, int slot)
{
    const int across = keypad.key.width() + keypad.gap;
    const int down = keypad.key.height() + keypad.gap;
    if (slot == 11)
        return {0, keypad.top + 4 * down, 3 * across - keypad.gap, keypad.enterHeight};
    QRect place({across * (slot % 3), keypad.top + down * (slot / 3)}, keypad.key);
    if (slot == 10)
        place.setWidth(2 * across - keypad.gap);
    return place;
}

void place(QWidget* form, const QString& name, const QRect& rect, int fontPixels)
{
    auto* element = form->findChild<QWidget*>(name);
    if (!element)
        qFatal("no element named %s to place", qPrintable(name));
    if (fontPixels) {
        QFont letters = element->font();
        letters.setPixelSize(fontPixels);
        element->setFont(letters);
    }
    if (rect.isEmpty()) {
        element->move(rect.topLeft());
        element->adjustSize();
    } else {
        element->setGeometry(rect);
    }
}

} // namespace

Arrangement arrangementFor(QSizeF visibleScreen)
{
    const QSizeF desktop = windowSize(Arrangement::Desktop);
    const double scale = std::min(visibleScreen.width() / desktop.width(), visibleScreen.height() / desktop.height());
    const QSize key = Desktop.keypad.key;
    const bool keysTooSmall = std::min(key.width(), key.height()) * scale < FingerCss;
    return visibleScreen.height() > visibleScreen.width() && keysTooSmall ? Arrangement::Upright : Arrangement::Desktop;
}

QSize windowSize(Arrangement arrangement)
{
    return tableOf(arrangement).window;
}

void arrange(QWidget* form, Arrangement arrangement)
{
    const Table& table = tableOf(arrangement);
    form->setFixedSize(table.window);
    for (const Place& element : table.places)
        place(form, QLatin1String(element.name), element.rect, element.fontPixels);
    for (int slot = 0; slot < 12; ++slot)
        place(form, QStringLiteral("Button%1").arg(slot + 1), keyPlace(table.keypad, slot), table.keypad.fontPixels);
}
