// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TickTimer.h"

// Wraps a repeating QTimer and passes its timeouts on through fire, so real and hand-made ticks
// take the same path.
TickTimer::TickTimer(const QString& name, bool enabled, QObject* parent, Qt::TimerType precision)
    : QObject(parent)
    , timer_(new QTimer(this))
{
    setObjectName(name);
    timer_->setTimerType(precision);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &TickTimer::fire);
    setEnabled(enabled);
}

void TickTimer::setEnabled(bool enabled)
{
    // Starting a running QTimer again would restart its period and delay the next tick.
    if (enabled == timer_->isActive())
        return;
    if (enabled)
        timer_->start();
    else
        timer_->stop();
}
