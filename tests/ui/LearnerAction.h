#pragma once

#include <QString>

#include <utility>

// One thing a learner or the clock does to the window: the unit of a random sequence.
struct LearnerAction {
    enum class Kind {
        Click,          // a push button, by the mouse: element is its name
        Key,            // a key through the window handle: number is the Qt key, text what it types
        ClearList,      // the "Clear List" item of the result list's menu
        Pick,           // element is a settings list, number the item picked
        Select,         // number is the item of " Test Selection " clicked
        TickBox,        // element is a check box
        ShowPage,       // number is the page whose tab the learner clicks
        ClickLog,       // a click into the result list, which takes the focus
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

// What had the input focus when a key came: the key may click it, tick it or select it.
struct FocusTarget {
    enum class Kind { Nothing, PushButton, RadioItem, CheckBox, PickList, Other };
    Kind kind = Kind::Nothing;
    QString name;  // the element's name
    int item = -1; // the item of " Test Selection ", for a radio item
};
