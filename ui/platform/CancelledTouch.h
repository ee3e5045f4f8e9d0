// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// A touch that the system takes back (a swipe in from the screen's edge, the back gesture, a
// notification) ends in Qt with a release of whatever the finger pressed, as if the finger had been
// lifted there, which would click it. The window's buttons are let up first, so that a cancelled
// touch clicks nothing and the next tap starts afresh.
class CancelledTouch : public QObject {
    Q_OBJECT
public:
    explicit CancelledTouch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
