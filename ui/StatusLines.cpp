// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusLines.h"

#include "QuizEngine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace {

// Plain numbers, times and dates are turned into display text without touching a widget or
// changing the engine. Longer lines are composed from shorter ones: DurationText feeds the
// countdown texts, which TestTimeLine joins to the planned time, and AnswerText extends
// QuestionText. Wording goes through tr(), while regional formats come from the locale passed in.
// This empty class supplies the translation context.
class StatusLines {
    Q_DECLARE_TR_FUNCTIONS(StatusLines)
};

// Pads 7 to "07" and leaves 100 as it is, so long durations keep all their hour digits.
QString twoDigits(std::int64_t value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

// The regional long time format says hours, minutes and seconds, and often the time zone too,
// which a clock on a child's screen does not want.
QString longTimeWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (QChar c : format) {
        // The quote marks are kept too, because the result is used as a format again. A "t"
        // between quotes is literal text and stays; one outside stands for the zone and goes. A
        // doubled quote flips the flag twice and so changes nothing.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    // Dropping the zone can leave a blank at the end: "HH:mm:ss t" becomes "HH:mm:ss " and is
    // trimmed here.
    return kept.trimmed();
}

// The C/POSIX locale stands for no regional settings at all, and Qt's C locale spells the month
// in English: there the date is the fixed numeric year-month-day instead.
QString shortDate(const QDate& date, const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return date.toString(Qt::ISODate);
    return locale.toString(date, QLocale::ShortFormat);
}

QString factors(std::int32_t x, std::int32_t y, const QString& sign)
{
    return QString::number(x) + sign + QString::number(y);
}

} // namespace

QString DurationText(std::int64_t seconds)
{
    // With 3725 seconds, hours is 1, minutes is 125 / 60 = 2 and 5 remain, giving "01 : 02 : 05".
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds - hours * 3600) / 60;
    const std::int64_t rest = seconds - hours * 3600 - minutes * 60;
    return twoDigits(hours) + " : " + twoDigits(minutes) + " : " + twoDigits(rest);
}

QString TestKindLine(int selection, const QString& serialFactor, const QString& randomFactor)
{
    QString description;
    switch (selection) {
    case 0:
        description = StatusLines::tr("Random Number x Random Number");
        break;
    case 1:
        description = StatusLines::tr("[ %1] Selected Number x Serial Number").arg(serialFactor);
        break;
    case 2:
        description = StatusLines::tr("[ %1] Selected Number x Random Number").arg(randomFactor);
        break;
    // Index 3 arrives here, and so does any value outside 0 to 2.
    default:
        description = StatusLines::tr("From Incorrect Answers");
        break;
    }
    return StatusLines::tr("Test: %1").arg(description);
}

QString CountLine(const QString& total, std::int64_t left)
{
    // Both values go in with a single arg() call, so a "%" sequence inside the total is not taken
    // for a placeholder.
    return StatusLines::tr("Number of Tests / Left: [ %1 / %2 ]").arg(total, QString::number(left));
}

QString ScoreLine(std::int32_t correct, std::int32_t incorrect)
{
    return StatusLines::tr("Correct / Incorrect: [ %1 / %2 ]").arg(QString::number(correct), QString::number(incorrect));
}

QString PlannedTimeLine(const QString& hours, const QString& minutes, const QString& seconds)
{
    return StatusLines::tr("Test Time: %1 : %2 : %3").arg(hours, minutes, seconds);
}

QString SummaryLine(const quiz::Progress& p)
{
    return StatusLines::tr("Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5")
        .arg(QString::number(p.total), QString::number(p.current), QString::number(p.left),
             QString::number(p.correct), QString::number(p.incorrect));
}

QString TimesSign()
{
    // Qt uses the second argument as part of the lookup key, so rewording it separates the text
    // from its existing translations.
    return StatusLines::tr(" x ", "the multiplication sign between two numbers, with a blank on each side");
}

QString QuestionText(std::int32_t x, std::int32_t y)
{
    return factors(x, y, TimesSign()) + " =";
}

QString AnswerText(std::int32_t x, std::int32_t y, std::int32_t answer)
{
    return QuestionText(x, y) + " " + QString::number(answer);
}

QString TableLine(std::int32_t x, std::int32_t y, const QString& sign)
{
    // The sign comes from the caller and is inserted as given, so it must bring its own blanks, as
    // TimesSign() does.
    return factors(x, y, sign) + " = " + QString::number(x * y);
}

QString QuestionDisplay::idleQuestion()
{
    return QStringLiteral("A") + TimesSign() + QStringLiteral("B =");
}

QString CountdownLine::idle()
{
    return StatusLines::tr("Press Start");
}

QString CountdownLine::left(std::int64_t seconds)
{
    return StatusLines::tr("Left: %1").arg(DurationText(seconds));
}

QString CountdownLine::exceeded(std::int64_t seconds)
{
    return StatusLines::tr("Exceeded by: %1").arg(DurationText(seconds));
}

QString ClockLine::idle()
{
    return StatusLines::tr("Time");
}

QString TestTimeLine::running(const QString& plannedTime, const QString& countdown)
{
    // The countdown arrives as finished text, so this line shows the same words as the label it
    // mirrors.
    return plannedTime + " / " + countdown;
}

QString ClockText(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, longTimeWithoutZone(locale));
}

QString HeaderDateTime(const QDateTime& moment, const QLocale& locale)
{
    const QString date = shortDate(moment.date(), locale);
    const QTime time = moment.time();
    // A moment at exactly midnight is shown as a date alone. Milliseconds are not looked at, so
    // the whole first second of the day counts as midnight.
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return date;
    return date + " " + ClockText(time, locale);
}
