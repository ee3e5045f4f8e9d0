// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader and a keyboard user find: a name for every control of the window, the status
// lines as their texts, the meaning of each log row's picture, and Tab going round every control.

#include "FormFixture.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"
#include "UrlCatcher.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QRadioButton>
#include <QTabBar>

#include <map>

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

// The controls of the window: every widget in it that Tab can give the keyboard focus to. The
// tab row's scroll arrows are part of the tab row; the lists' pop-ups and the log's menu are
// windows of their own.
QWidgetList controlsOf(const QWidget& window)
{
    QWidgetList found;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->window() == &window && (widget->focusPolicy() & Qt::TabFocus)
            && !qobject_cast<QTabBar*>(widget->parentWidget()))
            found.append(widget);
    return found;
}

// What the tables below call a control: its given name; an item of the test selection by the
// group's name and its number; the page tabs "tab row".
QString keyOf(QWidget* control)
{
    if (qobject_cast<QTabBar*>(control))
        return "tab row";
    if (qobject_cast<QRadioButton*>(control)) {
        const QString group = control->parentWidget()->objectName();
        return group + " item " + QString::number(control->parentWidget()->findChildren<QRadioButton*>().indexOf(control));
    }
    return control->objectName();
}

// Tab stops once in a group of radio items, on the checked one.
QString tabStopOf(const QString& key)
{
    return key.startsWith("ComboNumber item") ? "ComboNumber" : key;
}

struct Control {
    int page; // -1: below the pages or the tab row, showing on every page
    QString name; // what a screen reader says for it
};

// Every control of the window, the page it is on and the name it is read by.
const std::map<QString, Control>& everyControl()
{
    static const std::map<QString, Control> controls{
        {"tab row", {-1, "Learn"}},
        {"Button14", {-1, "Start Test"}},
        {"Button15", {-1, "Stop"}},
        {"Button13", {-1, "Clear All"}},
        {"Button16", {-1, "Exit"}},
        {"Button1", {0, "1"}},
        {"Button2", {0, "2"}},
        {"Button3", {0, "3"}},
        {"Button4", {0, "4"}},
        {"Button5", {0, "5"}},
        {"Button6", {0, "6"}},
        {"Button7", {0, "7"}},
        {"Button8", {0, "8"}},
        {"Button9", {0, "9"}},
        {"Button10", {0, "0"}},
        {"Button11", {0, "Clear"}},
        {"Button12", {0, "Enter"}},
        {"ListView1", {1, "Result log"}},
        {"ComboRangeTablefrom", {2, "From"}},
        {"ComboRangeTable", {2, "To"}},
        {"ComboNumberTests", {2, "Number of Tests"}},
        {"ComboSelect", {2, "x 1,2,3..."}},
        {"ComboSelect2", {2, "x ?,?,?..."}},
        {"ComboTestH", {2, "Hour"}},
        {"ComboTestM", {2, "Minutes"}},
        {"ComboTestS", {2, "Seconds"}},
        {"ComboNumber item 0", {2, "Random Number x Random Number"}},
        {"ComboNumber item 1", {2, "Selected Number x Serial Number"}},
        {"ComboNumber item 2", {2, "Selected Number x Random Number"}},
        {"ComboNumber item 3", {2, "From Incorrect Answers"}},
        {"CheckBox1", {2, "Show Correct Value"}},
        {"CheckBox2", {2, "Clear Result IF New"}},
        {"CheckBox3", {2, " Stop After Exceeding Test   Of Time"}},
        {"StringGrid1", {3, "Multiplication Matrix"}},
        {"StringGrid2", {4, "Multiplication tables of 1 to 20"}},
        {"Label17", {5, "numbrook.example.org"}},
        {"Label18", {5, "support@numbrook.example.org"}},
    };
    return controls;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void theTableListsEveryControlOfTheWindow();
    void everyControlHasAName();
    void statusLinesReadAsTheirText();
    void logRowsSayWhatTheirPictureMeans();
    void everyControlIsReachableWithTab_data();
    void everyControlIsReachableWithTab();
    void pagesSwitchWithTheKeyboard();
    void theLinksOpenFromTheKeyboard();
};

// A control added to the window without an entry in the table, or an entry whose control is gone,
// shows here; the tests below then cover every control.
void AccessibilityTest::theTableListsEveryControlOfTheWindow()
{
    FormFixture f;
    QStringList found;
    for (QWidget* control : controlsOf(f.form))
        found.append(keyOf(control));
    QStringList listed;
    for (const auto& [key, control] : everyControl())
        listed.append(key);
    found.sort();
    QCOMPARE(found, listed);
}

void AccessibilityTest::everyControlHasAName()
{
    FormFixture f;
    for (QWidget* control : controlsOf(f.form)) {
        const QString key = keyOf(control);
        const auto listed = everyControl().find(key);
        QVERIFY2(listed != everyControl().end(), qPrintable(key + " is not in the table"));
        const QStringList names = namesOf(control);
        QVERIFY2(names.contains(listed->second.name), qPrintable(key + " is read as " + names.join(" | ")));
    }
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
    const QStringList pages{"Learn", "Result", "Settings", "Multiplication Matrix", "Numbrook", "About"};
    for (int page = 0; page < pages.size(); ++page)
        QTest::newRow(qPrintable(pages[page])) << page;
}

// With a test running (so that "Enter" and "Stop" are enabled), Tab pressed again and again from
// "Start Test" goes round every control of the page and of the window's bottom row, each once,
// and back to "Start Test".
void AccessibilityTest::everyControlIsReachableWithTab()
{
    QFETCH(int, page);
    FormFixture f;
    f.startTest();
    f.showPageByUser(page);
    QWidget* start = f.get("Button14");
    start->setFocus();
    QStringList reached;
    for (int presses = 0; presses < 100; ++presses) {
        f.type(Qt::Key_Tab);
        if (f.focus() == start)
            break;
        reached.append(tabStopOf(keyOf(f.focus())));
    }
    QCOMPARE(f.focus(), start);
    QStringList expected{"Button14"};
    for (const auto& [key, control] : everyControl())
        if ((control.page == page || control.page == -1) && !expected.contains(tabStopOf(key)))
            expected.append(tabStopOf(key));
    reached.append("Button14");
    reached.sort();
    expected.sort();
    QCOMPARE(reached, expected);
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
