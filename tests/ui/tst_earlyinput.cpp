// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Input that reaches the window before its first paint, while only the Learn page is built: it is
// handled as it would be a moment later, on a whole window.

#include "MainUnit.h"
#include "platform/PageControl.h"
#include "platform/PickList.h"
#include "platform/ReportList.h"
#include "platform/StyledLabel.h"

#include <QPushButton>
#include <QTabBar>
#include <QtTest>

namespace {

// Each value is one row's input and picks one case of the switch in inputBeforeTheFirstPaint(),
// which sends it to a window just shown and then checks the page in front, the log and the texts
// of the pages built later.
enum class Input { CtrlTab, CtrlShiftTab, SettingsTab, StartTest, Exit, CloseWindow };

// The window shown, no event handled yet: the moment before its first paint.
struct FreshWindow {
    // The form gets a callable that returns the same number on every call, so what it supplies
    // does not vary between rows.
    FreshWindow()
        : form([] { return 12345u; })
    {
        // Nothing here may run the event loop after show(): that could deliver the first paint,
        // and the checks for unbuilt pages would fail.
        form.show();
    }
    // Searches the whole tree below the form and gives null when no child has that name and type,
    // which is how the test tells that a page is not built yet.
    template <typename T = QWidget>
    T* get(const char* name) const
    {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    TMainForm form;
};

} // namespace

// Lets the enum travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(Input)

class EarlyInputTest : public QObject {
    Q_OBJECT
private slots:
    void inputBeforeTheFirstPaint_data();
    void inputBeforeTheFirstPaint();
};

void EarlyInputTest::inputBeforeTheFirstPaint_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("page"); // in front afterwards, -1 when the window is gone
    QTest::addColumn<int>("logRows");
    QTest::addColumn<QString>("summary");
    // Question 1 of 20 is current, so 20 - 1 = 19 are left; with no answer given, every row
    // expects this same line, Start Test included.
    const QString startUp = "Total/Current/Left: 20/1/19 | Correct/Incorrect: 0/0";
    QTest::newRow("Ctrl+Tab to the Result page") << Input::CtrlTab << 1 << 0 << startUp;
    QTest::newRow("Ctrl+Shift+Tab to the last page") << Input::CtrlShiftTab << 5 << 0 << startUp;
    QTest::newRow("a click on the Settings tab") << Input::SettingsTab << 2 << 0 << startUp;
    QTest::newRow("Start Test") << Input::StartTest << 0 << 1 << startUp;
    QTest::newRow("Exit") << Input::Exit << -1 << 0 << startUp;
    QTest::newRow("the window closed") << Input::CloseWindow << -1 << 0 << startUp;
}

void EarlyInputTest::inputBeforeTheFirstPaint()
{
    QFETCH(Input, input);
    FreshWindow w;
    QVERIFY2(!w.get("ListView1"), "the Result page was built before the first paint");
    QVERIFY2(!w.get("ComboNumberTests"), "the Settings page was built before the first paint");
    switch (input) {
    case Input::CtrlTab:
        QTest::keyClick(w.form.windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Input::CtrlShiftTab:
        // Qt reports Tab with Shift held as Key_Backtab.
        QTest::keyClick(w.form.windowHandle(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Input::SettingsTab: {
        QTabBar* tabs = w.get<PageControl>("PageControl1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        break;
    }
    case Input::StartTest:
        QTest::mouseClick(w.get<QPushButton>("Button14"), Qt::LeftButton);
        break;
    case Input::Exit:
        QTest::mouseClick(w.get<QPushButton>("Button16"), Qt::LeftButton);
        break;
    case Input::CloseWindow:
        w.form.close();
        break;
    }
    QFETCH(int, page);
    // A page of -1 expects a hidden window, and the page check is then skipped.
    QCOMPARE(w.form.isVisible(), page >= 0);
    if (page >= 0)
        QCOMPARE(w.get<PageControl>("PageControl1")->currentIndex(), page);
    QFETCH(int, logRows);
    // ListView1 was null before the input and is used here unchecked, so the remaining pages must
    // exist by now, even after Exit or a close.
    QCOMPARE(w.get<ReportList>("ListView1")->rows().rowCount(), logRows);
    QTEST(w.get<StyledLabel>("Label24")->text(), "summary");
    QCOMPARE(w.get<StyledLabel>("Label27")->text(), QString("Version: 1.3.1.1 Free"));
    QCOMPARE(w.get<PickList>("ComboNumberTests")->currentText(), QString("20"));
    QCOMPARE(w.get<PickList>("ComboTestM")->currentText(), QString("05"));
}

QTEST_MAIN(EarlyInputTest)
#include "tst_earlyinput.moc"
