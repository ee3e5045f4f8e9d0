// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LearnerAction.h"

#include <QKeySequence>

namespace {

// Control characters and characters of other scripts, written so that a failure can be read.
QString readable(const QString& text)
{
    QString shown;
    for (QChar c : text) {
        const bool plain = c.unicode() >= 32 && c.unicode() <= 126;
        shown += plain ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

QString keyName(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is masked out before Qt names the key and is put back as a word, so a 7 from
    // the keypad reads "numeric 7" and one from the main row "7".
    const QString name = QKeySequence(key | (modifiers & ~Qt::KeypadModifier).toInt()).toString();
    return modifiers & Qt::KeypadModifier ? "numeric " + name : name;
}

} // namespace

QString LearnerAction::describe() const
{
    switch (kind) {
    case Kind::Click:
        return "click " + element;
    case Kind::Key:
        // Both texts go into one arg() call, which fills the places in a single pass: a percent
        // sign in the typed text is never taken for a place marker.
        return QStringLiteral("key %1 typing \"%2\"").arg(keyName(number, modifiers), readable(text));
    case Kind::ClearList:
        return QStringLiteral("Clear List");
    case Kind::Pick:
        return QStringLiteral("pick item %1 of %2").arg(number).arg(element);
    case Kind::Select:
        return QStringLiteral("click test selection item %1").arg(number);
    case Kind::TickBox:
        return "click " + element;
    case Kind::ShowPage:
        return QStringLiteral("click the tab of page %1").arg(number);
    case Kind::ClickView:
        return QStringLiteral("click into %1 at y %2").arg(element).arg(number);
    case Kind::Wheel:
        return QStringLiteral("wheel %1 over %2").arg(number < 0 ? "up" : "down", element);
    case Kind::TestClockTick:
        return QStringLiteral("Timer1 tick");
    case Kind::WallClockTick:
        return QStringLiteral("Timer2 tick");
    }
    // Reached only if kind holds none of the listed values, since each case returns.
    return {};
}
