// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TouchHold.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWidget>

namespace {

// Qt makes mouse events of a touch nobody takes; they say where they came from.
bool fromFinger(const QMouseEvent* event)
{
    return event->source() != Qt::MouseEventNotSynthesized
        || event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

TouchHold::TouchHold(QWidget* watched)
    : QObject(watched)
    , watched_(watched)
{
    // Touches themselves are watched only to count the fingers; the rest comes as mouse events.
    watched->setAttribute(Qt::WA_AcceptTouchEvents);
    watched->installEventFilter(this);
    timer_.setSingleShot(true);
    timer_.setInterval(HoldMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &TouchHold::askForMenu);
}

bool TouchHold::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        severalFingers_ = static_cast<QTouchEvent*>(event)->pointCount() > 1;
        if (severalFingers_)
            timer_.stop();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        at_ = press->position().toPoint();
        if (press->button() == Qt::LeftButton && fromFinger(press) && !severalFingers_)
            timer_.start();
        break;
    }
    case QEvent::MouseMove:
        if ((static_cast<QMouseEvent*>(event)->position().toPoint() - at_).manhattanLength() > StillWithin)
            timer_.stop();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Hide:
        timer_.stop();
        break;
    default:
        break;
    }
    return false;
}

// The same request a right click makes, so the widget answers it as it answers that one.
void TouchHold::askForMenu()
{
    QContextMenuEvent request(QContextMenuEvent::Mouse, at_, watched_->mapToGlobal(at_));
    QCoreApplication::sendEvent(watched_, &request);
}
