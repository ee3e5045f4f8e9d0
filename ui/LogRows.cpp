// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LogRows.h"

#include "MulTable.h"
#include "StatusLines.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

class LogRows {
    Q_DECLARE_TR_FUNCTIONS(LogRows)
};

// These index the picture names buildMainForm gives ImageList1: smile, sad, penguin, devil. The
// two orders must stay the same.
constexpr int Smile = 0;
constexpr int Sad = 1;
constexpr int Penguin = 2;
constexpr int Devil = 3;
} // namespace

ReportRow SeparatorRow()
{
    return {};
}

ReportRow HeaderRow(std::int64_t testNo, const QDateTime& started, const QLocale& locale)
{
    return {Penguin, {}, {QString::number(testNo), HeaderDateTime(started, locale)}, LogRows::tr("Test")};
}

ReportRow AnswerRow(const quiz::TMulTable& question, std::int32_t number, bool showCorrect, std::int64_t seconds)
{
    // An Ico of 0 marks a right answer; any other value gives the sad picture and "Wrong answer".
    const bool right = question.Ico == 0;
    const QString correct = showCorrect ? QString::number(question.CS) : QStringLiteral("?");
    return {right ? Smile : Sad,
            {},
            {QString::number(number), AnswerText(question.X, question.Y, question.S), correct, DurationText(seconds)},
            right ? LogRows::tr("Right answer") : LogRows::tr("Wrong answer")};
}

ReportRow ViewedTableRow()
{
    // The first text stays empty so that the words land in the second column, under "Test".
    return {Devil, {}, {{}, LogRows::tr("Viewed Numbrook")}, LogRows::tr("Viewed tables")};
}

QString LogText(const ReportModel& log, const QList<int>& rows)
{
    QStringList lines{LogRows::tr("Row\tNo\tTest\tCorrect\tTime")};
    for (int index : rows) {
        const ReportRow& row = log.row(index);
        QStringList cells{row.meaning};
        // value() gives an empty string past the end of the list, so a header row, which has two
        // texts, still fills five cells and the columns stay aligned.
        for (int column = 0; column < 4; ++column)
            cells.append(row.texts.value(column));
        lines.append(cells.join('\t'));
    }
    return lines.join('\n') + '\n';
}
