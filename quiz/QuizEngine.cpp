// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuizEngine.h"

#include <charconv>
#include <chrono>
#include <utility>

namespace quiz {

namespace {

bool isSelection(std::int32_t index, Selection selection)
{
    return index == static_cast<std::int32_t>(selection);
}

// Reads the answer as a 32-bit integer: leading zeros are allowed ("07" is 7), nothing may stand
// around the digits, and a value beyond the 32-bit range is no number.
bool parseAnswer(std::string_view text, std::int32_t& value)
{
    // from_chars skips no white space and takes a minus sign but no plus. It stops at the first
    // character that does not fit, so "5a" reads 5 with stop short of end and is refused.
    // "2147483648" sets an out-of-range error instead of wrapping.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end;
}

} // namespace

QuizEngine::QuizEngine(SeedSource seeds)
    : seeds_(std::move(seeds))
{
    reseed();
}

std::uint32_t QuizEngine::clockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits of the nanosecond count, the part that differs between two
    // calls close together.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void QuizEngine::reseed()
{
    generator_.seed(seeds_());
}

const TMulTable& QuizEngine::currentQuestion() const
{
    // Needs a prepared test. Before the first prepareTest() the array is empty and has no entry 0,
    // and the index is not checked.
    return s_.ArrayTable[static_cast<std::size_t>(s_.ActMultiplication)];
}

Progress QuizEngine::progress() const
{
    // With 20 questions and index 0 this gives total 20, current 1 and left 19; at index 19 left
    // is 0.
    return {static_cast<std::int64_t>(s_.ArrayTable.size()), s_.ActMultiplication + 1,
            s_.ActLengthTable - s_.ActMultiplication - 1, s_.Correct, s_.inCorrect};
}

std::int32_t QuizEngine::draw(std::int32_t from, std::int32_t to)
{
    return std::uniform_int_distribution<std::int32_t>(from, to)(generator_);
}

// Looks at the whole array, not only the positions filled so far: the entries ahead still hold
// the previous test's pairs (or zeros after a resize), and those are avoided as well.
bool QuizEngine::pairUsed(std::int32_t x, std::int32_t y) const
{
    for (const TMulTable& question : s_.ArrayTable)
        if (question.X == x && question.Y == y)
            return true;
    return false;
}

// A test of the missed questions needs some, and a selection must name a kind of test: anything
// else is prepared as the first kind, so no caller can make the engine read past its missed list.
Selection QuizEngine::kindOfTest(std::int32_t selection) const
{
    if (isSelection(selection, Selection::FromIncorrectAnswers))
        return s_.ArrayForgetTable.empty() ? Selection::RandomTimesRandom : Selection::FromIncorrectAnswers;
    if (isSelection(selection, Selection::SelectedTimesSerial) || isSelection(selection, Selection::SelectedTimesRandom))
        return static_cast<Selection>(selection);
    return Selection::RandomTimesRandom;
}

void QuizEngine::prepareTest(const TestSettings& settings)
{
    reseed();
    const Selection kind = kindOfTest(settings.selection);
    const bool fromMissed = kind == Selection::FromIncorrectAnswers;
    // A test of missed questions is as long as the missed list and ignores settings.count: four
    // misses with count 50 make four questions.
    const auto count = fromMissed ? static_cast<std::int32_t>(s_.ArrayForgetTable.size()) : settings.count;
    std::int32_t from = settings.rangeFrom;
    std::int32_t to = settings.rangeTo;
    // The limits may come in either order: 12 and 3 become 3..12. draw() needs from <= to, and the
    // span in fillQuestions() would be wrong otherwise.
    if (to < from)
        std::swap(from, to);

    // resize() keeps the old questions up to the new count and fills added entries with zeros.
    // pairUsed() sees both while the array is refilled, so clearing it first would change which
    // pairs are drawn.
    s_.ArrayTable.resize(static_cast<std::size_t>(count));
    fillQuestions(kind, settings, from, to);

    s_.ActMultiplication = 0;
    s_.ActLengthTable = count;
    s_.CountTime = 0;
    s_.Remained = static_cast<std::int64_t>(settings.hours * 3600 + settings.minutes * 60 + settings.seconds);
    s_.Correct = 0;
    s_.inCorrect = 0;
    s_.IsRunning = false;
}

void QuizEngine::fillQuestions(Selection kind, const TestSettings& settings, std::int32_t from, std::int32_t to)
{
    const auto count = static_cast<std::int32_t>(s_.ArrayTable.size());
    const std::int32_t span = to - from + 1;
    // Strictly more pairs than entries: pairUsed() can then block at most count pairs, one always
    // stays free and the redraw loop below can end. 0..10 has 121 pairs for 100 questions and
    // qualifies; 0..9 has exactly 100 and does not, so repeats are allowed.
    const bool uniquePairsPossible = span * span > count;
    const std::int32_t selected = kind == Selection::SelectedTimesRandom ? settings.randomFactor : settings.serialFactor;

    std::int32_t serial = 1;
    for (std::int32_t i = 0; i < count; ++i) {
        TMulTable& question = s_.ArrayTable[static_cast<std::size_t>(i)];
        switch (kind) {
        case Selection::RandomTimesRandom: {
            std::int32_t x = draw(from, to);
            std::int32_t y = draw(from, to);
            while (uniquePairsPossible && pairUsed(x, y)) {
                x = draw(from, to);
                y = draw(from, to);
            }
            question.X = x;
            question.Y = y;
            break;
        }
        case Selection::SelectedTimesSerial:
            // The wrap comes before the use, so the serial runs 1..to whatever from is. With to 3
            // it gives 1, 2, 3, 1; with to 0 it gives 1 each time.
            if (serial > to)
                serial = 1;
            question.X = selected;
            question.Y = serial++;
            break;
        case Selection::SelectedTimesRandom:
            question.X = selected;
            question.Y = draw(from, to);
            break;
        case Selection::FromIncorrectAnswers: {
            // The index stays inside the missed list because prepareTest() sized ArrayTable to
            // that list for this kind.
            const TMulTable& missed = s_.ArrayForgetTable[static_cast<std::size_t>(i)];
            question.X = missed.X;
            question.Y = missed.Y;
            break;
        }
        }
        question.S = -1;
        question.CS = question.X * question.Y;
        question.Ico = 0;
    }
}

void QuizEngine::start()
{
    s_.IsRunning = true;
}

void QuizEngine::pause()
{
    s_.IsRunning = false;
}

void QuizEngine::resume()
{
    s_.IsRunning = true;
}

std::int64_t QuizEngine::countStartedTest()
{
    return ++s_.TestNo;
}

void QuizEngine::forgetMissed()
{
    s_.ArrayForgetTable.clear();
}

MarkResult QuizEngine::mark(std::string_view answer)
{
    if (answer.empty())
        return MarkResult::Empty;
    std::int32_t value = 0;
    if (!parseAnswer(answer, value))
        return MarkResult::NotANumber;

    TMulTable& question = s_.ArrayTable[static_cast<std::size_t>(s_.ActMultiplication)];
    // Stored only once the text has parsed, so an empty or unreadable answer leaves S at -1 and
    // both counters alone.
    question.S = value;
    if (value == question.CS) {
        question.Ico = 0;
        ++s_.Correct;
        return MarkResult::Correct;
    }
    question.Ico = 1;
    ++s_.inCorrect;
    // Stored as unanswered, without the wrong value typed. A question missed twice gets two
    // entries and is asked twice.
    s_.ArrayForgetTable.push_back({question.X, question.Y, -1, question.CS, 0});
    return MarkResult::Wrong;
}

bool QuizEngine::advance()
{
    if (s_.ActMultiplication >= s_.ActLengthTable - 1)
        return false;
    ++s_.ActMultiplication;
    s_.CountTime = 0;
    return true;
}

ClockReading QuizEngine::tick()
{
    ++s_.CountTime;
    --s_.Remained;
    // Zero is still within the limit. With one second left, the first tick reads {false, 0} and
    // the next {true, 1}.
    if (s_.Remained < 0)
        return {true, -s_.Remained};
    return {false, s_.Remained};
}

} // namespace quiz
