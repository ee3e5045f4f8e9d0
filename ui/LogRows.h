// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ReportList.h"

#include <cstdint>

class QDateTime;
class QLocale;

namespace quiz {
struct TMulTable;
}

// The four kinds of row in the result log, and the log as text for a spreadsheet.

ReportRow SeparatorRow();
ReportRow HeaderRow(std::int64_t testNo, const QDateTime& started, const QLocale& locale);
ReportRow AnswerRow(const quiz::TMulTable& question, std::int32_t number, bool showCorrect, std::int64_t seconds);
ReportRow ViewedTableRow();

// Tab-separated text with a header line, one line a row: the row's meaning, then its texts.
QString LogText(const ReportModel& log, const QList<int>& rows);
