// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExpectedTexts.h"

#include <QLocale>

namespace ExpectedText {

// Expects zero or more seconds. Hours are not wrapped into days: 3661 gives "01 : 01 : 01" and
// 360000 gives "100 : 00 : 00".
QString duration(qint64 seconds)
{
    return QString::asprintf("%02lld : %02lld : %02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// At most one factor is shown, the one belonging to the selection; any selection other than 0, 1
// or 2 takes the last text.
QString testKind(int selection, int serialFactor, int randomFactor)
{
    switch (selection) {
    case 0:
        return QStringLiteral("Test: Random Number x Random Number");
    case 1:
        return QStringLiteral("Test: [ %1] Selected Number x Serial Number").arg(serialFactor);
    case 2:
        return QStringLiteral("Test: [ %1] Selected Number x Random Number").arg(randomFactor);
    default:
        return QStringLiteral("Test: From Incorrect Answers");
    }
}

QString count(qint64 total, qint64 left)
{
    // Chaining arg() is harmless here because an inserted number brings no new placeholder.
    return QStringLiteral("Number of Tests / Left: [ %1 / %2 ]").arg(total).arg(left);
}

QString score(int correct, int incorrect)
{
    return QStringLiteral("Correct / Incorrect: [ %1 / %2 ]").arg(correct).arg(incorrect);
}

QString plannedTime(int hours, int minutes, int seconds)
{
    return QString::asprintf("Test Time: %02d : %02d : %02d", hours, minutes, seconds);
}

QString left(qint64 seconds)
{
    return QStringLiteral("Left: ") + duration(seconds);
}

// Takes the overrun as a positive number, so a caller counting below zero negates first: 5 seconds
// over is passed as 5.
QString exceeded(qint64 seconds)
{
    return QStringLiteral("Exceeded by: ") + duration(seconds);
}

QString testTimeRunning(const QString& plannedTime, const QString& countdown)
{
    return plannedTime + QStringLiteral(" / ") + countdown;
}

QString summary(qint64 total, qint64 current, qint64 left, int correct, int incorrect)
{
    // The values pass through variable arguments, so each format must match its type: %lld for
    // qint64, %d for int.
    return QString::asprintf("Total/Current/Left: %lld/%lld/%lld | Correct/Incorrect: %d/%d", total, current, left,
                             correct, incorrect);
}

QString question(int x, int y)
{
    return QString::asprintf("%d x %d =", x, y);
}

// Shows the answer as given, right or wrong: 3, 4 and 13 give "3 x 4 = 13".
QString answer(int x, int y, qint64 given)
{
    return QString::asprintf("%d x %d = %lld", x, y, given);
}

QString clockWithoutRegion(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString usBlankBeforeAmPm()
{
    // The format marks the place of AM or PM with "AP" in either case; the character just before
    // it is the blank.
    const QString format = QLocale(QLocale::English, QLocale::UnitedStates).timeFormat(QLocale::ShortFormat);
    return format.mid(format.indexOf(u'A', 0, Qt::CaseInsensitive) - 1, 1);
}

QString headerWithoutRegion(const QDateTime& moment)
{
    // Midnight is decided on the formatted time, so a moment 400 ms after it still shows the date
    // alone.
    const QString date = moment.date().toString(QStringLiteral("yyyy-MM-dd"));
    return moment.time().toString(QStringLiteral("HH:mm:ss")) == QLatin1String("00:00:00")
               ? date
               : date + QStringLiteral(" ") + clockWithoutRegion(moment.time());
}

bool showsASecondBetween(const QString& text, const QDateTime& first, const QDateTime& last,
                         const std::function<QString(const QDateTime&)>& show)
{
    // Starts at the whole second containing first and stops before last plus one second. From
    // 10:00:00.700 to 10:00:02.300 it tries :00, :01, :02 and :03, since :03.000 lies before
    // :03.300.
    const QDateTime end = last.addSecs(1);
    for (QDateTime second = first.addMSecs(-first.time().msec()); second < end; second = second.addSecs(1))
        if (show(second) == text)
            return true;
    return false;
}

} // namespace ExpectedText
