// What a screen reader and a keyboard user find: a name for every control, the status lines as
// their texts, the meaning of each log row's picture, and every control reachable with Tab.

#include "FormFixture.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"
#include "UrlCatcher.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QRadioButton>

namespace {

QString accessibleName(QObject* element)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(element);
    return shown ? shown->text(QAccessible::Name) : QString("(no accessible interface)");
}

// What a screen reader says names the element: its own name, and the labels that label it.
QStringList namesOf(QObject* element)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(element);
    QStringList names{shown->text(QAccessible::Name)};
    for (const auto& [label, relation] : shown->relations(QAccessible::Label))
        names.append(label->text(QAccessible::Name).trimmed());
    return names;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void statusLinesReadAsTheirText();
    void logRowsSayWhatTheirPictureMeans();
    void everyControlIsReachableWithTab_data();
    void everyControlIsReachableWithTab();
    void pagesSwitchWithTheKeyboard();
    void theLinksOpenFromTheKeyboard();
};

void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ComboRangeTablefrom") << "From";
    QTest::newRow("ComboRangeTable") << "To";
    QTest::newRow("ComboNumberTests") << "Number of Tests";
    QTest::newRow("ComboTestH") << "Hour";
    QTest::newRow("ComboTestM") << "Minutes";
    QTest::newRow("ComboTestS") << "Seconds";
    QTest::newRow("ComboSelect") << "x 1,2,3...";
    QTest::newRow("ComboSelect2") << "x ?,?,?...";
    QTest::newRow("Button5") << "5";
    QTest::newRow("Button10") << "0";
    QTest::newRow("Button11") << "Clear";
    QTest::newRow("Button12") << "Enter";
    QTest::newRow("Button14") << "Start Test";
    QTest::newRow("CheckBox1") << "Show Correct Value";
    QTest::newRow("CheckBox3") << " Stop After Exceeding Test   Of Time";
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(QString, name);
    FormFixture f;
    const QStringList names = namesOf(f.get(QTest::currentDataTag()));
    QVERIFY2(names.contains(name), qPrintable(names.join(" | ")));
}

void AccessibilityTest::statusLinesReadAsTheirText()
{
    FormFixture shown;
    QCOMPARE(QAccessible::queryAccessibleInterface(shown.get("ComboSelect2"))->text(QAccessible::Description),
             QString("The number of Selected Number x Random Number"));

    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    f.typeText("5");
    QCOMPARE(accessibleName(f.get("Edit1")), QString("7 x 8 ="));
    QCOMPARE(accessibleName(f.get("Edit2")), QString("5"));
    QCOMPARE(accessibleName(f.get("Label7")), QString("Correct / Incorrect: [ 0 / 0 ]"));
    QCOMPARE(accessibleName(f.get("Label2")), QString("Test: [ 7] Selected Number x Random Number"));
    QCOMPARE(accessibleName(f.get<RadioGroup>("ComboNumber")->item(2)), QString("Selected Number x Random Number"));
}

void AccessibilityTest::logRowsSayWhatTheirPictureMeans()
{
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    f.answer("56");
    f.answer("55");
    f.showPageByUser(3);
    f.showPageByUser(1);
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(f.get<ReportList>("ListView1"));
    QAccessibleTableInterface* table = log->tableInterface();
    QVERIFY(table);
    const QStringList meanings{"Test", "Right answer", "Wrong answer", "Viewed tables"};
    for (int row = 0; row < meanings.size(); ++row)
        QCOMPARE(table->cellAt(row, 0)->text(QAccessible::Name), meanings[row]);
    QCOMPARE(table->cellAt(2, 2)->text(QAccessible::Name), QString("7 x 8 = 55"));
}

void AccessibilityTest::everyControlIsReachableWithTab_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Button5") << 0;
    QTest::newRow("Button11") << 0;
    QTest::newRow("ListView1") << 1;
    QTest::newRow("ComboRangeTablefrom") << 2;
    QTest::newRow("ComboTestS") << 2;
    QTest::newRow("CheckBox2") << 2;
    QTest::newRow("StringGrid1") << 3;
    QTest::newRow("StringGrid2") << 4;
    QTest::newRow("Label17") << 5;
    QTest::newRow("Label18") << 5;
    QTest::newRow("Button16") << 5;
}

// Pressing Tab again and again from the page's first control reaches the control.
void AccessibilityTest::everyControlIsReachableWithTab()
{
    QFETCH(int, page);
    FormFixture f;
    f.showPageByUser(page);
    QWidget* wanted = f.get(QTest::currentDataTag());
    f.get("Button14")->setFocus();
    for (int presses = 0; presses < 80 && f.focus() != wanted; ++presses)
        f.type(Qt::Key_Tab);
    QCOMPARE(f.focus(), wanted);
}

void AccessibilityTest::pagesSwitchWithTheKeyboard()
{
    FormFixture f;
    f.get("Button14")->setFocus();
    f.type(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.page(), 1);
    f.type(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(f.page(), 2);
    f.type(Qt::Key_PageUp, Qt::ControlModifier);
    f.type(Qt::Key_PageUp, Qt::ControlModifier);
    f.type(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(f.page(), 5);

    f.startTest(); // a page switched by keyboard is the learner's: the look at the tables is logged
    f.type(Qt::Key_PageUp, Qt::ControlModifier);
    f.type(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(f.page(), 4);
    QCOMPARE(f.row(f.rowCount() - 1).texts.value(1), QString("Viewed Numbrook"));
}

void AccessibilityTest::theLinksOpenFromTheKeyboard()
{
    FormFixture f;
    UrlCatcher desktop;
    f.showPageByUser(5);
    f.get("Label17")->setFocus();
    f.type(Qt::Key_Space);
    f.get("Label18")->setFocus();
    f.type(Qt::Key_Return);
    QCOMPARE(desktop.opened.size(), 2);
    QCOMPARE(desktop.opened[0].scheme(), QString("http"));
    QCOMPARE(desktop.opened[1].scheme(), QString("mailto"));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
