// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

// A top-level window whose keyboard focus moves only where the program or the learner puts it.
// When the control that has the focus is disabled, Qt would hand the focus on to the
// next control in the chain, and a window activated with no focused control would focus the first
// one; a learner's next Enter or space would then click a control nobody chose. Here the window
// keeps the focus itself instead: keys then reach only the window's own key handling.
//
// It can also finish itself after its first paint (finishAfterFirstPaint): the first paint then
// waits only for what it shows, and the rest is built right after, or at once when input,
// activation or a close reaches the program first, so that nothing ever meets a window that is
// not whole.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void finishAfterFirstPaint(std::function<void()> rest);
    // Runs what finishAfterFirstPaint left to do, if anything is left.
    void finish();

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> rest_;
    bool finishAsked_ = false;
};
