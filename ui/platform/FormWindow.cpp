// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormWindow.h"

#include "Host.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The events that may reach any part of the window and so need it whole.
bool needsTheWholeWindow(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::WindowActivate:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

void FormWindow::finishAfterFirstPaint(std::function<void()> rest)
{
    rest_ = std::move(rest);
    qApp->installEventFilter(this);
}

void FormWindow::finish()
{
    if (!rest_)
        return;
    qApp->removeEventFilter(this);
    const std::function<void()> rest = std::move(rest_);
    rest_ = nullptr;
    rest();
}

// Tab and Shift+Tab come here from an enabled control and move on as usual; a control losing the
// focus because it was disabled comes here too, and then no other control gets it.
bool FormWindow::focusNextPrevChild(bool next)
{
    const QWidget* focused = focusWidget();
    if (focused && focused != this && !focused->isEnabled()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

// No control has the focus when the window first shows.
void FormWindow::showEvent(QShowEvent* event)
{
    if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

// The rest of the window is built once the pixels of this paint are on the screen.
void FormWindow::paintEvent(QPaintEvent* event)
{
    if (rest_ && !finishAsked_) {
        finishAsked_ = true;
        Host::afterPaintShown(this, [this] { finish(); });
    }
    QWidget::paintEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (rest_ && needsTheWholeWindow(event->type()))
        finish();
    return QWidget::eventFilter(watched, event);
}
