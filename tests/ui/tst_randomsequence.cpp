// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random sequences of everything a learner and the clock can do to the window: keypad clicks,
// keys of every kind through the window handle, "Start Test", "Stop"/"Resume", "Clear All",
// "Clear List", every setting, page changes, ticks of both clocks, and message boxes under which
// the clock goes on. After every step the window is held to a model of the program's rules
// (ExpectedWindow, compared by WindowCheck): one of the three run states, the engine's fields, the
// questions, every status line, the settings, the page and focus, the log and the missed questions.
// The model predicts the focus itself and checks each new test's questions against the rules.
//
// The steps are run in sequences of at most 25,000, each in a fresh window with its own seed: the
// fixed seeds first, then fresh ones, each printed. A failure names its seed and step and replays
// alone with
//     NUMBROOK_SEED=<seed> NUMBROOK_STEPS=<step> build/tests/ui/tst_randomsequence
// NUMBROOK_STEPS is the number of steps in all (100,000 by default); a run of a million steps:
//     NUMBROOK_STEPS=1000000 build/tests/ui/tst_randomsequence

#include "RandomLearner.h"
#include "UrlCatcher.h"
#include "WindowCheck.h"

#include <QRandomGenerator>

namespace {

constexpr qint64 DefaultSteps = 100000;
constexpr int StepsPerSequence = 25000;
const quint32 FixedSeeds[] = {20261217, 1, 424242}; // replayed by every run; fresh seeds follow

qint64 stepsInAll()
{
    bool given = false;
    const qint64 steps = qEnvironmentVariable("NUMBROOK_STEPS").toLongLong(&given);
    return given && steps > 0 ? steps : DefaultSteps;
}

// The seeds of the sequences, in order: a given seed and the ones after it, or the fixed seeds
// and then fresh ones.
QList<quint32> seeds(int sequences)
{
    bool given = false;
    const quint32 first = qEnvironmentVariable("NUMBROOK_SEED").toUInt(&given);
    QList<quint32> chosen;
    if (given) {
        for (int i = 0; i < sequences; ++i)
            chosen.append(first + static_cast<quint32>(i));
        return chosen;
    }
    const quint32 fresh = QRandomGenerator::system()->generate();
    for (int i = 0; i < sequences; ++i)
        chosen.append(i < static_cast<int>(std::size(FixedSeeds)) ? FixedSeeds[i]
                                                                  : fresh + static_cast<quint32>(i));
    return chosen;
}

QString failureReport(quint32 seed, int step, const QString& action, const QString& why, const QStringList& actions)
{
    return QStringLiteral("seed %1, step %2, after \"%3\": %4\n   last actions: %5\n   replay: NUMBROOK_SEED=%1 "
                          "NUMBROOK_STEPS=%2 %6")
        .arg(seed)
        .arg(step)
        .arg(action, why, actions.join(QStringLiteral(", ")), QCoreApplication::applicationFilePath());
}

} // namespace

class RandomSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void learnerAndClock_data();
    void learnerAndClock();
};

void RandomSequenceTest::learnerAndClock_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    qint64 left = stepsInAll();
    const QList<quint32> chosen = seeds(static_cast<int>((left + StepsPerSequence - 1) / StepsPerSequence));
    QStringList shown;
    for (quint32 seed : chosen)
        shown.append(QString::number(seed));
    qInfo("%lld steps, seeds %s", left, qPrintable(shown.join(", ")));
    for (quint32 seed : chosen) {
        const int steps = static_cast<int>(std::min<qint64>(left, StepsPerSequence));
        QTest::addRow("seed %u", seed) << seed << steps;
        left -= steps;
    }
}

void RandomSequenceTest::learnerAndClock()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    UrlCatcher browser; // a focused link that takes Enter or space opens its address here
    FormFixture f;
    ExpectedWindow expected;
    WindowCheck check(f, browser);
    RandomLearner learner(f, expected, seed);
    int step = 0;
    QString failure;
    auto verify = [&](const LearnerAction& action) {
        if (!failure.isEmpty())
            return;
        const QString why = check.differenceFrom(expected);
        if (!why.isEmpty())
            failure = failureReport(seed, step, action.describe(), why, learner.lastActions());
    };
    learner.afterTickUnderMessage = verify;
    verify({});
    for (step = 1; step <= steps && failure.isEmpty(); ++step) {
        const LearnerAction action = learner.next();
        learner.perform(action);
        verify(action);
    }
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
    if (learner.keysHeldBack > 0)
        qInfo("%d keys held back that would have clicked \"Exit\" or opened a list", learner.keysHeldBack);
}

// Run by hand as well as by ctest: without a platform named, the window is driven offscreen.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QtTest ends a test function after five minutes; a long run of steps needs longer.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max<qint64>(300000, stepsInAll() * 5)));
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    RandomSequenceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomsequence.moc"
