// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fingers on the keypad: a tap presses a key as a click does, and the other gestures a child's
// fingers make press at most one key: a second finger, a swipe across the keys, and a touch the
// system takes back (which must also leave the next tap working).

#include "FormFixture.h"

#include <QPointingDevice>

namespace {

QPoint centreOf(FormFixture& f, const char* key)
{
    QWidget* button = f.get(key);
    return button->mapTo(&f.form, button->rect().center());
}

// What Qt does when the system cancels a touch: the window is told, then the finger is let go of
// where it was.
void cancelTouch(FormFixture& f, QPointingDevice* device, QPoint at)
{
    QTouchEvent cancel(QEvent::TouchCancel, device);
    QCoreApplication::sendEvent(f.form.windowHandle(), &cancel);
    QTest::touchEvent(f.form.windowHandle(), device).release(0, at, f.form.windowHandle());
}

} // namespace

class TouchTest : public QObject {
    Q_OBJECT
private slots:
    void gestures_data();
    void gestures();

private:
    QPointingDevice* screen_ = QTest::createTouchDevice();
};

void TouchTest::gestures_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a tap") << "tap" << "7";
    QTest::newRow("a second finger on another key") << "two fingers" << "7";
    QTest::newRow("a swipe from 7 to 9") << "swipe" << "";
    QTest::newRow("a touch the system cancels, then a tap") << "cancel" << "7";
}

void TouchTest::gestures()
{
    QFETCH(QString, gesture);
    QFETCH(QString, typed);
    FormFixture f;
    f.startTest();
    QWindow* window = f.form.windowHandle();
    const QPoint seven = centreOf(f, "Button7");
    const QPoint nine = centreOf(f, "Button9");
    if (gesture == "tap") {
        QTest::touchEvent(window, screen_).press(0, seven, window);
        QTest::touchEvent(window, screen_).release(0, seven, window);
    } else if (gesture == "two fingers") {
        QTest::touchEvent(window, screen_).press(0, seven, window);
        QTest::touchEvent(window, screen_).stationary(0).press(1, nine, window);
        QTest::touchEvent(window, screen_).stationary(0).release(1, nine, window);
        QTest::touchEvent(window, screen_).release(0, seven, window);
    } else if (gesture == "swipe") {
        QTest::touchEvent(window, screen_).press(0, seven, window);
        QTest::touchEvent(window, screen_).move(0, (seven + nine) / 2, window);
        QTest::touchEvent(window, screen_).move(0, nine, window);
        QTest::touchEvent(window, screen_).release(0, nine, window);
    } else if (gesture == "cancel") {
        const QPoint five = centreOf(f, "Button5");
        QTest::touchEvent(window, screen_).press(0, five, window);
        cancelTouch(f, screen_, five);
        QTest::touchEvent(window, screen_).press(0, seven, window);
        QTest::touchEvent(window, screen_).release(0, seven, window);
    }
    QCOMPARE(f.text("Edit2"), typed);
}

QTEST_MAIN(TouchTest)
#include "tst_keypadtouch.moc"
