// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way to build a test, set up on the Settings page as a learner does and read back from the
// questions the Learn page asks: the four kinds, each list that feeds them, and what the check
// boxes do to the log and to the missed questions.

#include "RunState.h"
#include "platform/RadioGroup.h"

#include <QSet>

namespace {

struct Settings {
    int selection;
    int from;
    int to;
    int serialNumber; // "x 1,2,3..."
    int randomNumber; // "x ?,?,?..."
    int count;
};

void choose(FormFixture& f, const Settings& s)
{
    f.pick("ComboRangeTablefrom", s.from);
    f.pick("ComboRangeTable", s.to);
    f.pick("ComboSelect", s.serialNumber);
    f.pick("ComboSelect2", s.randomNumber);
    f.pick("ComboNumberTests", s.count - 2);
    f.pickSelection(s.selection);
}

// The question the Learn page asks, as "X x Y".
QString asked(const FormFixture& f)
{
    QString question = f.text("Edit1");
    question.chop(2); // " ="
    return question;
}

int product(const QString& question)
{
    const QStringList factors = question.split(QStringLiteral(" x "));
    return factors[0].toInt() * factors[1].toInt();
}

// Starts a test and answers its questions as planned ('r' right, 'w' wrong; right once the plan
// ends) until it finishes; returns the questions it asked.
QStringList playTest(FormFixture& f, const QString& plan = {})
{
    f.startTest();
    QStringList questions;
    while (f.state().IsRunning) {
        const QString question = asked(f);
        const bool wrong = questions.size() < plan.size() && plan[questions.size()] == 'w';
        questions.append(question);
        f.answer(QString::number(product(question) + (wrong ? 1 : 0)));
    }
    return questions;
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class TestKindsTest : public QObject {
    Q_OBJECT
private slots:
    void questionsOfEachKind_data();
    void questionsOfEachKind();
    void randomPairsStayInTheirRangeAndDoNotRepeat_data();
    void randomPairsStayInTheirRangeAndDoNotRepeat();
    void missedQuestionsMakeTheNextTest();
    void clearResultIfNewEmptiesTheLogButKeepsTheMissedQuestions();
    void clearAllEmptiesTheLogAndTheMissedQuestions();
    void showCorrectValueDecidesTheCorrectColumn_data();
    void showCorrectValueDecidesTheCorrectColumn();
};

void TestKindsTest::questionsOfEachKind_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("questions");
    // selection, From, To, "x 1,2,3..." number, "x ?,?,?..." number, count
    QTest::newRow("random pairs from a range of one") << Settings{0, 5, 5, 7, 9, 4}
                                                      << QStringList{"5 x 5", "5 x 5", "5 x 5", "5 x 5"};
    QTest::newRow("x 1,2,3 with 7: the serial runs to To, then again")
        << Settings{1, 4, 3, 7, 12, 8}
        << QStringList{"7 x 1", "7 x 2", "7 x 3", "7 x 4", "7 x 1", "7 x 2", "7 x 3", "7 x 4"};
    QTest::newRow("x 1,2,3 ignores From") << Settings{1, 9, 2, 3, 12, 3} << QStringList{"3 x 1", "3 x 2", "3 x 3"};
    QTest::newRow("x 1,2,3 with To 0 asks x 1") << Settings{1, 0, 0, 6, 12, 3} << QStringList{"6 x 1", "6 x 1", "6 x 1"};
    QTest::newRow("x 1,2,3 with 20") << Settings{1, 0, 20, 20, 5, 3} << QStringList{"20 x 1", "20 x 2", "20 x 3"};
    QTest::newRow("x 1,2,3 with 0") << Settings{1, 0, 2, 0, 5, 3} << QStringList{"0 x 1", "0 x 2", "0 x 1"};
    QTest::newRow("x ?,?,? with 9 from a range of one") << Settings{2, 2, 2, 7, 9, 3}
                                                        << QStringList{"9 x 2", "9 x 2", "9 x 2"};
    QTest::newRow("x ?,?,? with 0, From above To") << Settings{2, 20, 20, 7, 0, 2} << QStringList{"0 x 20", "0 x 20"};
    QTest::newRow("x ?,?,? with 20") << Settings{2, 1, 1, 3, 20, 2} << QStringList{"20 x 1", "20 x 1"};
}

void TestKindsTest::questionsOfEachKind()
{
    QFETCH(Settings, settings);
    QFETCH(QStringList, questions);
    FormFixture f;
    choose(f, settings);
    QCOMPARE(playTest(f), questions);
}

void TestKindsTest::randomPairsStayInTheirRangeAndDoNotRepeat_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("xLow");
    QTest::addColumn<int>("xHigh");
    QTest::addColumn<int>("yLow");
    QTest::addColumn<int>("yHigh");
    QTest::addColumn<bool>("distinct");
    QTest::newRow("the defaults") << Settings{0, 0, 12, 0, 0, 20} << 0 << 12 << 0 << 12 << true;
    QTest::newRow("From above To") << Settings{0, 12, 3, 0, 0, 30} << 3 << 12 << 3 << 12 << true;
    QTest::newRow("121 pairs for 100 questions") << Settings{0, 10, 20, 0, 0, 100} << 10 << 20 << 10 << 20 << true;
    QTest::newRow("x ?,?,? with 12 from 3 to 4") << Settings{2, 3, 4, 5, 12, 10} << 12 << 12 << 3 << 4 << false;
}

void TestKindsTest::randomPairsStayInTheirRangeAndDoNotRepeat()
{
    QFETCH(Settings, settings);
    QFETCH(int, xLow);
    QFETCH(int, xHigh);
    QFETCH(int, yLow);
    QFETCH(int, yHigh);
    QFETCH(bool, distinct);
    FormFixture f;
    choose(f, settings);
    const QStringList questions = playTest(f);
    QCOMPARE(questions.size(), settings.count);
    for (const QString& question : questions) {
        const QStringList factors = question.split(QStringLiteral(" x "));
        const int x = factors[0].toInt();
        const int y = factors[1].toInt();
        QVERIFY2(x >= xLow && x <= xHigh && y >= yLow && y <= yHigh, qPrintable(question));
    }
    if (distinct)
        QCOMPARE(QSet<QString>(questions.begin(), questions.end()).size(), questions.size());
}

// The questions missed, in the order missed and each as often as missed, whatever the count list.
void TestKindsTest::missedQuestionsMakeTheNextTest()
{
    FormFixture f;
    choose(f, {1, 0, 4, 3, 0, 4});
    QCOMPARE(playTest(f, QStringLiteral("wrww")), (QStringList{"3 x 1", "3 x 2", "3 x 3", "3 x 4"}));
    f.pick("ComboNumberTests", 10);
    f.pickSelection(3);
    QCOMPARE(f.text("Label4"), QString("Number of Tests / Left: [ 3 / 3 ]"));
    QCOMPARE(playTest(f, QStringLiteral("w")), (QStringList{"3 x 1", "3 x 3", "3 x 4"}));
    QCOMPARE(playTest(f), (QStringList{"3 x 1", "3 x 3", "3 x 4", "3 x 1"}));
}

void TestKindsTest::clearResultIfNewEmptiesTheLogButKeepsTheMissedQuestions()
{
    FormFixture f;
    choose(f, {1, 0, 2, 4, 0, 2});
    playTest(f, QStringLiteral("w"));
    QCOMPARE(f.rowCount(), 3); // the test's header and its two answers
    f.tickBox("CheckBox2");
    f.pickSelection(3);
    f.startTest();
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.row(0).image, 2); // the penguin of a test's header
    QCOMPARE(asked(f), QString("4 x 1"));
    QCOMPARE(f.text("Label4"), QString("Number of Tests / Left: [ 1 / 1 ]"));
}

void TestKindsTest::clearAllEmptiesTheLogAndTheMissedQuestions()
{
    FormFixture f;
    choose(f, {1, 0, 2, 4, 0, 2});
    playTest(f, QStringLiteral("w"));
    f.click("Button13");
    QCOMPARE(f.rowCount(), 0);
    f.pickSelection(3); // with nothing missed, the choice falls back to random pairs
    QCOMPARE(f.get<RadioGroup>("ComboNumber")->itemIndex(), 0);
}

void TestKindsTest::showCorrectValueDecidesTheCorrectColumn_data()
{
    QTest::addColumn<bool>("untick");
    QTest::addColumn<QStringList>("correctColumn");
    QTest::newRow("ticked at start-up: the product") << false << QStringList{"7", "14"};
    QTest::newRow("unticked: a question mark") << true << QStringList{"?", "?"};
}

void TestKindsTest::showCorrectValueDecidesTheCorrectColumn()
{
    QFETCH(bool, untick);
    QFETCH(QStringList, correctColumn);
    FormFixture f;
    if (untick)
        f.tickBox("CheckBox1");
    choose(f, {1, 0, 2, 7, 0, 2});
    playTest(f, QStringLiteral("wr"));
    QCOMPARE(f.rowCount(), 3);
    QCOMPARE(f.row(1).texts.value(2), correctColumn[0]);
    QCOMPARE(f.row(2).texts.value(2), correctColumn[1]);
}

QTEST_MAIN(TestKindsTest)
#include "tst_testkinds.moc"
