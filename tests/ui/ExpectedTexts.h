// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The English texts of the status lines and log rows, written here from their forms with literal
// pieces, for tests that predict what the window shows. Nothing here calls the program's own
// text functions, so a fault in those shows up as a difference.
namespace ExpectedText {

inline const QString PressStart = QStringLiteral("Press Start");
inline const QString IdleQuestion = QStringLiteral("A x B =");
inline const QString IdleAnswer = QStringLiteral("C");
inline const QString ClockBeforeFirstTick = QStringLiteral("Time");
inline const QString Stop = QStringLiteral("Stop");
inline const QString Resume = QStringLiteral("Resume");

QString duration(qint64 seconds); // hours : minutes : seconds, each at least two digits
QString testKind(int selection, int serialFactor, int randomFactor);
QString count(qint64 total, qint64 left);
QString score(int correct, int incorrect);
QString plannedTime(int hours, int minutes, int seconds);
QString left(qint64 seconds);
QString exceeded(qint64 seconds);
QString testTimeRunning(const QString& plannedTime, const QString& countdown);
QString summary(qint64 total, qint64 current, qint64 left, int correct, int incorrect);
QString question(int x, int y);
QString answer(int x, int y, qint64 given);

// The wall clock and a test's header row without regional settings (the C locale): the time of
// day as HH:mm:ss, the date as year-month-day, and midnight as the date alone.
QString clockWithoutRegion(const QTime& time);
// The blank Qt's locale data writes before the US "AM" and "PM": a plain space in Qt 6.4, a narrow
// no-break space in the newer data of Qt 6.8. Taken from the data, not from the program.
QString usBlankBeforeAmPm();
QString headerWithoutRegion(const QDateTime& moment);
// Whether a text shows one of the seconds from first to last, in a format made by show.
bool showsASecondBetween(const QString& text, const QDateTime& first, const QDateTime& last,
                         const std::function<QString(const QDateTime&)>& show);

} // namespace ExpectedText
