// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

class QDateTime;
class QLocale;
class QTime;

namespace quiz {
struct Progress;
}

// The texts of the status lines and the result log, composed from plain values in the user's
// language. Each is one function named after the line it makes. The digits and " = " are the same
// in every language.

QString DurationText(std::int64_t seconds);
QString TestKindLine(int selection, const QString& serialFactor, const QString& randomFactor);
QString CountLine(const QString& total, std::int64_t left);
QString ScoreLine(std::int32_t correct, std::int32_t incorrect);
QString PlannedTimeLine(const QString& hours, const QString& minutes, const QString& seconds);
QString SummaryLine(const quiz::Progress& progress);
// The multiplication sign with its blanks, as the learner's school writes it: " x " in English,
// " · " or " × " in other languages.
QString TimesSign();
QString QuestionText(std::int32_t x, std::int32_t y);
QString AnswerText(std::int32_t x, std::int32_t y, std::int32_t answer);
// A line of a written-out table, "7 x 8 = 56", with the given sign.
QString TableLine(std::int32_t x, std::int32_t y, const QString& sign);

namespace CountdownLine {
QString idle();
QString left(std::int64_t seconds);
QString exceeded(std::int64_t seconds);
} // namespace CountdownLine

namespace ClockLine {
QString idle(); // until the wall clock's first tick
} // namespace ClockLine

namespace TestTimeLine {
QString running(const QString& plannedTime, const QString& countdown);
} // namespace TestTimeLine

namespace QuestionDisplay {
QString idleQuestion(); // "A x B =", with the language's sign
inline const QString IdleAnswer = QStringLiteral("C");
} // namespace QuestionDisplay

// Times of day and dates in the user's regional formats; without regional settings (the C
// locale) the date is numeric, year-month-day.
QString ClockText(const QTime& time, const QLocale& locale);
QString HeaderDateTime(const QDateTime& moment, const QLocale& locale);
