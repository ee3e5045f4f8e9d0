// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CancelledTouch.h"

#include "Host.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>
#include <QWindow>

// Watches the window's native window, so the pressed buttons are already up when the release,
// which is still passed on, reaches the widgets.
CancelledTouch::CancelledTouch(QWidget* window)
    : QObject(window)
    , window_(window)
{
    // Asking for the id creates the native window, without which windowHandle() would be null.
    window_->winId();
    window_->windowHandle()->installEventFilter(this);
}

bool CancelledTouch::eventFilter(QObject* watched, QEvent* event)
{
    const bool cancelled = event->type() == QEvent::TouchCancel
        || (event->type() == QEvent::MouseButtonRelease && Host::liftingCancelledTouch());
    if (cancelled) {
        // setDown(false) emits no clicked().
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
            if (button->isDown())
                button->setDown(false);
    }
    return QObject::eventFilter(watched, event);
}
