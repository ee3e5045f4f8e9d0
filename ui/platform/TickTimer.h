// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

// A one-second timer switched by an enabled state. Switching it on starts a fresh period, so the
// first tick comes a whole second later; switching it to the state it has changes nothing.
// A precise timer keeps that second to the millisecond; a coarse one may let the system move a
// tick by up to 5 % to save wake-ups. fire() delivers one tick at once, which is how tests drive
// time.
class TickTimer : public QObject {
    Q_OBJECT
public:
    TickTimer(const QString& name, bool enabled, QObject* parent, Qt::TimerType precision = Qt::CoarseTimer);

    bool isEnabled() const { return timer_->isActive(); }
    void setEnabled(bool enabled);
    void fire() { emit timeout(); }

signals:
    void timeout();

private:
    QTimer* timer_;
};
