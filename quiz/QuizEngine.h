// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MulTable.h"
#include "TestSettings.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

namespace quiz {

// The quiz state under its given names. Read by the window after every command.
struct QuizState {
    std::int32_t ActMultiplication = 0; // index of the current question in ArrayTable
    std::int32_t ActLengthTable = 0;    // questions in the current test
    std::int32_t Correct = 0;
    std::int32_t inCorrect = 0;
    std::int64_t CountTime = 0;         // clock ticks spent on the current question
    std::int64_t Remained = 0;          // seconds of test time left; negative once exceeded
    std::int64_t TestNo = 0;            // tests started since the program began
    TMulTableArray ArrayTable;          // the current test's questions, in asking order
    TMulTableArray ArrayForgetTable;    // every missed question, in the order missed
    bool IsRunning = false;             // answers are taken and the clock counts
};

// The figures of the summary line: total, current question (from 1), questions after it.
struct Progress {
    std::int64_t total = 0;
    std::int32_t current = 0;
    std::int32_t left = 0;
    std::int32_t correct = 0;
    std::int32_t incorrect = 0;
};

enum class MarkResult {
    Correct,
    Wrong,
    Empty,      // nothing typed: nothing changes
    NotANumber, // not a 32-bit integer: nothing changes
};

// What one tick of the test clock shows: the seconds left, or the overrun once the limit is passed.
struct ClockReading {
    bool exceeded = false;
    std::int64_t seconds = 0;
};

// The rules of a times-table test: building the question set, the life of a test, marking
// answers and counting clock ticks. Pure state and arithmetic: it reads no clock, no settings
// widget and shows nothing; the window reads its state back and renders it. Randomness comes from
// a generator reseeded from a seed source at every preparation, so tests can fix it.
class QuizEngine {
public:
    using SeedSource = std::function<std::uint32_t()>;

    explicit QuizEngine(SeedSource seeds = clockSeed);

    const QuizState& state() const { return s_; }
    const TMulTable& currentQuestion() const;
    Progress progress() const;

    // A seed taken from the clock, as the program uses it.
    static std::uint32_t clockSeed();
    void reseed();

    // Builds a fresh test and leaves it prepared: not running, counters and clocks reset. A test of
    // the missed questions while none are missed, or an unknown selection, is built as random pairs.
    void prepareTest(const TestSettings& settings);
    void start();
    void pause();
    void resume();
    std::int64_t countStartedTest();
    void forgetMissed();

    MarkResult mark(std::string_view answer);
    // Moves to the next question; false when the current one was the last.
    bool advance();
    ClockReading tick();

private:
    std::int32_t draw(std::int32_t from, std::int32_t to);
    bool pairUsed(std::int32_t x, std::int32_t y) const;
    Selection kindOfTest(std::int32_t selection) const;
    void fillQuestions(Selection kind, const TestSettings& settings, std::int32_t from, std::int32_t to);

    QuizState s_;
    SeedSource seeds_;
    std::mt19937 generator_;
};

} // namespace quiz
