// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

// A finger held still on a widget asks for its context menu, as a right click does: a touch
// screen has no right button. A finger that lifts, moves beyond a few pixels (a swipe) or is
// joined by another (a pinch) asks for nothing, and neither does a mouse. It only watches: every
// touch goes on as before, so a tap still clicks and a swipe still scrolls.
class TouchHold : public QObject {
    Q_OBJECT
public:
    static constexpr int HoldMilliseconds = 500;
    static constexpr int StillWithin = 8; // pixels a still finger may drift, as fingers do

    // Watches the widget and lives as long as it does.
    explicit TouchHold(QWidget* watched);

    // A finger is down and still: the menu opens if it stays so.
    bool pending() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askForMenu();

    QWidget* watched_;
    QTimer timer_;
    QPoint at_;
    bool severalFingers_ = false;
};
