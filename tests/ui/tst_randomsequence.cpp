// Long random sequences of everything a learner and the clock can do to the window: keypad clicks,
// keys of every kind through the window handle, "Start Test", "Stop"/"Resume", "Clear All",
// "Clear List", every setting, page changes, ticks of both clocks, and message boxes under which
// the clock goes on. After every step the window is held to a model of the program's rules
// (ExpectedWindow, compared by WindowCheck): one of the three run states, the engine's fields, the
// questions, every status line, the settings, the page and focus, the log and the missed questions.
//
// Each run takes fresh seeds and prints them. The steps are run in sequences of at most 25,000,
// each in a fresh window with its own seed (the first seed, the next, ...). A failure names its
// seed and step and replays alone with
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

qint64 stepsInAll()
{
    bool given = false;
    const qint64 steps = qEnvironmentVariable("NUMBROOK_STEPS").toLongLong(&given);
    return given && steps > 0 ? steps : DefaultSteps;
}

quint32 firstSeed()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("NUMBROOK_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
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
    const quint32 first = firstSeed();
    qint64 left = stepsInAll();
    qInfo("%lld steps from seed %u on", left, first);
    for (quint32 seed = first; left > 0; ++seed) {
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
    WindowCheck check(f);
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
        qInfo("%d keys held back from \"Exit\" or a settings list", learner.keysHeldBack);
}

// Run by hand as well as by ctest: without a platform named, the window is driven offscreen.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    RandomSequenceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomsequence.moc"
