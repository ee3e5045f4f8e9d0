// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a touch screen. A finger held still on the log opens the log's menu where a right
// click would, since a finger has no right button; a tap, a swipe, two fingers and a mouse keep
// doing what they did.

#include "FormFixture.h"
#include "platform/ReportList.h"
#include "platform/TouchHold.h"

#include <QClipboard>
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

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
