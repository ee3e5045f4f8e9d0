// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arrangement.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <vector>

namespace {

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

const Table& tableOf(Arrangement)
{
    return Desktop;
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
