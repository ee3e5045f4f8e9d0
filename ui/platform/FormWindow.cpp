// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormWindow.h"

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
