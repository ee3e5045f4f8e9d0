// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A top-level window whose keyboard focus moves only where the program or the learner puts it.
// When the control that has the focus is disabled, Qt would hand the focus on to the
// next control in the chain, and a window activated with no focused control would focus the first
// one; a learner's next Enter or space would then click a control nobody chose. Here the window
// keeps the focus itself instead: keys then reach only the window's own key handling.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
};
