// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionSetRules.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

QString describe(std::size_t position, const quiz::TMulTable& q, const char* how)
{
    return QStringLiteral("question %1 of the new test (%2 x %3, S %4, CS %5, Ico %6) %7")
        .arg(position + 1)
        .arg(q.X)
        .arg(q.Y)
        .arg(q.S)
        .arg(q.CS)
        .arg(q.Ico)
        .arg(QLatin1String(how));
}

} // namespace

QString brokenQuestionRule(const std::vector<quiz::TMulTable>& questions, const ExpectedWindow& expected)
{
    // Checked before the questions themselves, so the loop below runs exactly expected.questions
    // times.
    if (static_cast<int>(questions.size()) != expected.questions)
        return QStringLiteral("the new test has %1 questions, expected %2").arg(questions.size()).arg(expected.questions);
    const ExpectedSettings& set = expected.settings;
    // The two lists may be set either way round: from 12 to 3 means the range 3 to 12.
    const int low = std::min(set.rangeFrom, set.rangeTo);
    const int high = std::max(set.rangeFrom, set.rangeTo);
    auto inRange = [low, high](int factor) { return factor >= low && factor <= high; };
    // The range 0 to 12 has 13 x 13 = 169 ordered pairs, so 20 questions must all differ; 3 to 5
    // has only 9, so repeats are accepted. With exactly as many pairs as questions they are
    // accepted too.
    const bool uniquePairs = (high - low + 1) * (high - low + 1) > expected.questions;
    std::set<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const quiz::TMulTable& q = questions[i];
        if (q.S != -1 || q.Ico != 0 || q.CS != q.X * q.Y)
            return describe(i, q, "is not an unanswered question with its product");
        switch (expected.selection) {
        case 0:
            if (!inRange(q.X) || !inRange(q.Y))
                return describe(i, q, "has a factor outside the range");
            // The insertion comes first in the condition so that it always runs. 3 x 4 and 4 x 3
            // count as different pairs.
            if (!pairs.insert({q.X, q.Y}).second && uniquePairs)
                return describe(i, q, "repeats a pair although the range has enough");
            break;
        case 1:
            // With an upper end of 12, question 12 asks for factor 12 and question 13 starts again
            // at 1. The lower end plays no part, and an upper end of 0 expects 1 throughout, which
            // also avoids a division by zero.
            if (q.X != set.serialFactor || q.Y != (high == 0 ? 1 : static_cast<int>(i) % high + 1))
                return describe(i, q, "is not the chosen number times the serial");
            break;
        case 2:
            // Only the second factor is held to the range, and repeats are accepted.
            if (q.X != set.randomFactor || !inRange(q.Y))
                return describe(i, q, "is not the chosen number times a factor of the range");
            break;
        default:
            if (q.X != expected.askedFromMissed.at(i).X || q.Y != expected.askedFromMissed.at(i).Y)
                return describe(i, q, "is not the missed question of its place");
        }
    }
    return {};
}
