// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <utility>

// One thing a learner or the clock does to the window: the unit of a random sequence.
struct LearnerAction {
    enum class Kind {
        Click,          // a push button, by the mouse: element is its name
        Key,            // a key through the window handle: number is the Qt key, text what it types
        ClearList,      // a right click into the log, then the "Clear List" item of its menu
        Pick,           // element is a settings list, number the item picked
        Select,         // number is the item of " Test Selection " clicked
        TickBox,        // element is a check box
        ShowPage,       // number is the page whose tab the learner clicks
        ClickView,      // a click into the log or a grid (element), at y number: it takes the focus
        Wheel,          // a notch of the mouse wheel over element, the tabs or a list: number is -1 up, 1 down
        TestClockTick,  // one tick of Timer1
        WallClockTick,  // one tick of Timer2
    };

    LearnerAction(Kind kind = Kind::WallClockTick, QString element = {}, int number = 0, QString text = {},
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        : kind(kind), element(std::move(element)), number(number), text(std::move(text)), modifiers(modifiers)
    {
    }

    Kind kind;
    QString element;
    int number;
    QString text;
    Qt::KeyboardModifiers modifiers;

    QString describe() const;
};
