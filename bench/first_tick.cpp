// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// first_tick: how long after "Start Test", and after "Resume", the test clock's first tick comes.
//
// It builds the real window on the offscreen platform (no X server needed), clicks "Start Test"
// and times from the click to the first tick of Timer1; then clicks "Stop", waits, clicks
// "Resume" and times that first tick too. Random pauses before each click let it fall at another
// point of the second, where a coarse timer would move the tick by up to 50 ms. The window's own
// tick handler runs just before the time is taken; it costs a small fraction of a millisecond.
//
// usage: first_tick [ROUNDS]      (default 15 of each)
// Output: one line of key=value pairs, in milliseconds: the least, median and largest time to the
// first tick after a start and after a resume, and the spread (largest less least) over both.
// Exit status 0, or 2 when some click was followed by no tick within 3 s.

#include "MainUnit.h"
#include "platform/TickTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void pauseMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void pauseSomewhereInASecond()
{
    pauseMs(static_cast<int>(QRandomGenerator::global()->bounded(1000)));
}

// Clicks the button; the milliseconds from the click to the test clock's next tick, -1 for none.
double toFirstTick(TickTimer* testClock, QPushButton* button)
{
    QEventLoop loop;
    QElapsedTimer sinceClick;
    double elapsed = -1;
    const auto ticked = QObject::connect(testClock, &TickTimer::timeout, &loop, [&] {
        elapsed = static_cast<double>(sinceClick.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    sinceClick.start();
    button->click();
    loop.exec();
    QObject::disconnect(ticked);
    return elapsed;
}

struct Figures {
    double least = 0;
    double median = 0;
    double largest = 0;
};

Figures figuresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return {times.front(), median, times.back()};
}

void print(const char* after, const Figures& f)
{
    std::printf("first_tick_%s_min_ms=%.2f first_tick_%s_median_ms=%.2f first_tick_%s_max_ms=%.2f ", after, f.least,
                after, f.median, after, f.largest);
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArguments = 1;
    QApplication application(qtArguments, argv);
    TMainForm form;
    form.show();
    auto* startTest = form.findChild<QPushButton*>("Button14");
    auto* stopResume = form.findChild<QPushButton*>("Button15");
    auto* testClock = form.findChild<TickTimer*>("Timer1");

    std::vector<double> afterStart;
    std::vector<double> afterResume;
    int missed = 0;
    const auto record = [&missed](double time, std::vector<double>& into) {
        if (time < 0)
            ++missed;
        else
            into.push_back(time);
    };
    for (int round = 0; round < rounds; ++round) {
        pauseSomewhereInASecond();
        record(toFirstTick(testClock, startTest), afterStart);
        stopResume->click(); // "Stop"
        pauseSomewhereInASecond();
        record(toFirstTick(testClock, stopResume), afterResume);
    }
    if (afterStart.empty() || afterResume.empty()) {
        std::fprintf(stderr, "first_tick: the test clock did not tick\n");
        return 2;
    }
    const Figures start = figuresOf(afterStart);
    const Figures resume = figuresOf(afterResume);
    print("start", start);
    print("resume", resume);
    std::printf("first_tick_spread_ms=%.2f first_tick_rounds=%d first_tick_missed=%d\n",
                std::max(start.largest, resume.largest) - std::min(start.least, resume.least), rounds, missed);
    return missed ? 2 : 0;
}
