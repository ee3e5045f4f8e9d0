// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a touch screen. A finger held still on the log opens the log's menu where a right
// click would, since a finger has no right button; a tap, a swipe, two fingers and a mouse keep
// doing what they did. And no element of the window takes text: a phone's browser slides its
// keyboard over half the window whenever the focused element says it does.

#include "FormFixture.h"
#include "platform/ReportList.h"
#include "platform/TouchHold.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPointingDevice>

namespace {

QPointingDevice* touchScreen()
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

// The log on the Result page in front, with a test's header, a right and a wrong answer.
ReportList* answeredLog(FormFixture& f)
{
    f.askOnly(7, 8, 3);
    f.startTest();
    f.answer("56");
    f.answer("54");
    f.showPageByUser(1);
    return f.get<ReportList>("ListView1");
}

QPoint middleOfRow(const ReportList* log, int row)
{
    return log->visualRect(log->rows().index(row, 2)).center();
}

// The window with the answered log in front, and a finger of a touch screen to put on it.
struct FingerOnLog {
    FormFixture f;
    ReportList* log = answeredLog(f);
    QWidget* rows = log->viewport();
    QTest::QTouchEventWidgetSequence touch = QTest::touchEvent(rows, touchScreen());

    // Puts the finger down on the middle of the row, and says where that is.
    QPoint press(int row)
    {
        const QPoint at = middleOfRow(log, row);
        touch.press(0, at, rows).commit();
        return at;
    }
    bool holdPending() const { return rows->findChild<TouchHold*>()->pending(); }
};

// A click on a row of the log and on a cell of each table, each on its page, as a finger's tap is.
void touchAnItemOfEachView(FormFixture& f)
{
    const std::pair<int, const char*> views[] = {{1, "ListView1"}, {3, "StringGrid1"}, {4, "StringGrid2"}};
    for (const auto& [page, name] : views) {
        f.showPageByUser(page);
        auto* view = f.get<QAbstractItemView>(name);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 1)).center());
    }
}

QList<int> selectedRows(const ReportList* log)
{
    QList<int> rows;
    for (const QModelIndex& index : log->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

} // namespace

class TouchTest : public QObject {
    Q_OBJECT
private slots:
    void aFingerHeldStillOpensTheLogsMenu_data();
    void aFingerHeldStillOpensTheLogsMenu();
    void liftingTheFingerChoosesNothing();
    void aTapSelectsTheRowAndOpensNothing();
    void aMouseButtonHeldStillOpensNothing();
    void noElementTakesText_data();
    void noElementTakesText();
};

void TouchTest::aFingerHeldStillOpensTheLogsMenu_data()
{
    QTest::addColumn<QPoint>("drift"); // how far the finger moves while it is down
    QTest::addColumn<bool>("secondFinger");
    QTest::addColumn<bool>("opens");
    QTest::newRow("held still") << QPoint() << false << true;
    QTest::newRow("trembling by a few pixels") << QPoint(3, -2) << false << true;
    QTest::newRow("a swipe down the log") << QPoint(0, 30) << false << false;
    QTest::newRow("a swipe across the log") << QPoint(-30, 0) << false << false;
    QTest::newRow("a second finger joins") << QPoint() << true << false;
}

// A swipe scrolls and two fingers pinch: neither is a request for the menu, however long it lasts.
void TouchTest::aFingerHeldStillOpensTheLogsMenu()
{
    QFETCH(QPoint, drift);
    QFETCH(bool, secondFinger);
    QFETCH(bool, opens);
    FingerOnLog finger;
    const QPoint at = finger.press(1);
    QVERIFY(finger.holdPending());
    const QPoint other = middleOfRow(finger.log, 2);
    if (secondFinger)
        finger.touch.stationary(0).press(1, other, finger.rows).commit();
    if (!drift.isNull())
        finger.touch.move(0, at + drift, finger.rows).commit();
    if (opens) {
        QTRY_VERIFY(QApplication::activePopupWidget() == finger.f.get<QMenu>("PopupMenu1"));
        QCOMPARE(QApplication::activePopupWidget()->pos(), finger.rows->mapToGlobal(at));
    } else {
        QVERIFY(!finger.holdPending());
        QVERIFY(!QApplication::activePopupWidget());
    }
    finger.touch.release(0, at + drift, finger.rows);
    if (secondFinger)
        finger.touch.release(1, other, finger.rows);
    finger.touch.commit();
}

// The menu opens under the finger, on its first item; the finger that lifts there has chosen
// nothing yet.
void TouchTest::liftingTheFingerChoosesNothing()
{
    FingerOnLog finger;
    QGuiApplication::clipboard()->setText("left from before");
    const QPoint at = finger.press(1);
    QTRY_VERIFY(QApplication::activePopupWidget());
    finger.touch.release(0, at, finger.rows).commit();
    QMenu* menu = finger.f.get<QMenu>("PopupMenu1");
    QVERIFY(menu->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("left from before"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(finger.f.rowCount(), 3);
}

void TouchTest::aTapSelectsTheRowAndOpensNothing()
{
    FingerOnLog finger;
    const QPoint at = finger.press(2);
    finger.touch.release(0, at, finger.rows).commit();
    QCOMPARE(selectedRows(finger.log), QList<int>{2});
    QVERIFY(!finger.holdPending());
    QVERIFY(!QApplication::activePopupWidget());
}

// On the desktop a menu comes from the right button alone, as before.
void TouchTest::aMouseButtonHeldStillOpensNothing()
{
    FormFixture f;
    ReportList* log = answeredLog(f);
    QWidget* rows = log->viewport();
    const QPoint at = rows->mapTo(&f.form, middleOfRow(log, 1));
    QTest::mousePress(f.form.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(selectedRows(log), QList<int>{1});
    QVERIFY(!rows->findChild<TouchHold*>()->pending());
    QTest::mouseRelease(f.form.windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(!QApplication::activePopupWidget());
}

void TouchTest::noElementTakesText_data()
{
    QTest::addColumn<bool>("itemsTouched");
    QTest::newRow("once the window is built") << false;
    QTest::newRow("after an item of each view is touched") << true;
}

// Every element of the whole window, the pages built after the first paint and the pick lists'
// pop-up lists (made as their first opening makes them) among them. Qt decides again for a view
// whenever its current item changes.
void TouchTest::noElementTakesText()
{
    QFETCH(bool, itemsTouched);
    FormFixture f;
    answeredLog(f); // rows to touch
    if (itemsTouched) {
        touchAnItemOfEachView(f);
        for (const char* view : {"ListView1", "StringGrid1", "StringGrid2"})
            QVERIFY(f.get<QAbstractItemView>(view)->currentIndex().isValid());
    }
    for (QComboBox* list : f.form.findChildren<QComboBox*>())
        list->view();
    QWidgetList elements = f.form.findChildren<QWidget*>();
    elements.prepend(&f.form);
    QStringList takingText;
    for (const QWidget* element : elements)
        if (element->testAttribute(Qt::WA_InputMethodEnabled))
            takingText.append(QStringLiteral("%1 (%2, in %3)")
                                  .arg(element->objectName(), element->metaObject()->className(),
                                       element->parentWidget() ? element->parentWidget()->objectName() : QString()));
    QVERIFY2(takingText.isEmpty(), qPrintable(takingText.join('\n')));
}

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
