// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the engine's rules take at their most expensive. A test is at most 100 questions, so
// these are the numbers that bound what a click on "Start Test" or an answer can cost the window
// before any drawing happens.

#include "QuizEngine.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

// Fixed seeds, so every run of the benchmark draws the same questions.
quiz::QuizEngine seededEngine()
{
    return quiz::QuizEngine([seed = std::uint32_t{1}]() mutable { return seed++; });
}

// The most retries the uniqueness rule can need: 100 questions among the 121 pairs of 0..10,
// so late draws mostly hit a pair that is already taken.
quiz::TestSettings crowdedRange()
{
    quiz::TestSettings settings;
    settings.selection = 0;
    settings.rangeFrom = 0;
    settings.rangeTo = 10;
    settings.count = 100;
    return settings;
}

// A first test: the array grows from empty, so only the fresh pairs (and zeros) block.
void PrepareTestFirst(benchmark::State& state)
{
    const quiz::TestSettings settings = crowdedRange();
    for (auto _ : state) {
        quiz::QuizEngine engine = seededEngine();
        engine.prepareTest(settings);
        benchmark::DoNotOptimize(engine.state().ArrayTable.data());
    }
    state.SetItemsProcessed(state.iterations() * settings.count);
}
BENCHMARK(PrepareTestFirst);

// Preparing over the previous test, as every later "Start Test" does: the previous test's pairs
// still fill the positions ahead and are avoided too, so about 100 of the 121 pairs stay blocked
// for the whole fill.
void PrepareTestAgain(benchmark::State& state)
{
    const quiz::TestSettings settings = crowdedRange();
    quiz::QuizEngine engine = seededEngine();
    engine.prepareTest(settings);
    for (auto _ : state) {
        engine.prepareTest(settings);
        benchmark::DoNotOptimize(engine.state().ArrayTable.data());
    }
    state.SetItemsProcessed(state.iterations() * settings.count);
}
BENCHMARK(PrepareTestAgain);

// A whole 100-question test answered right, as the window drives it: prepare, start, and for
// each question a few clock ticks, the typed answer marked, then the next question.
void WholeTestAnswered(benchmark::State& state)
{
    constexpr int TicksPerQuestion = 3;
    const quiz::TestSettings settings = crowdedRange();
    quiz::QuizEngine engine = seededEngine();
    char typed[16];
    for (auto _ : state) {
        engine.prepareTest(settings);
        engine.start();
        do {
            for (int tick = 0; tick < TicksPerQuestion; ++tick)
                benchmark::DoNotOptimize(engine.tick());
            const auto [end, error] = std::to_chars(typed, typed + sizeof typed, engine.currentQuestion().CS);
            benchmark::DoNotOptimize(error);
            benchmark::DoNotOptimize(engine.mark(std::string_view(typed, static_cast<std::size_t>(end - typed))));
        } while (engine.advance());
    }
    state.SetItemsProcessed(state.iterations() * settings.count);
}
BENCHMARK(WholeTestAnswered);

} // namespace

BENCHMARK_MAIN();
