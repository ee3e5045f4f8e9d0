// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTabBar>
#include <QWidget>

class QStackedWidget;

// Pages behind a row of tabs, laid out to the pixel: the tab row (named "PageTabs") and the area
// every page fills (named "PageArea") are placed from outside, as the window's other elements
// are, and each tab is as high as the row. The change event is the learner's alone: a tab click,
// the arrow keys on the tabs or Ctrl+Tab / Ctrl+Page Up / Page Down raise it; a page brought to
// the front by the program does not. A page change never carries the focus into the new page: a
// focus that was on the old page goes to the tab row, where a click on a tab leaves it too.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    void addTab(QWidget* page, const QString& caption);
    int count() const;
    QWidget* widget(int index) const;
    QString tabText(int index) const { return tabs_->tabText(index); }
    QTabBar* tabBar() const { return tabs_; }
    int currentIndex() const { return tabs_->currentIndex(); }
    void showPage(int index);

signals:
    void changedByUser();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addPageKeys();
    void keepFocusOutOfPages();
    void step(int pages);

    QTabBar* tabs_;
    QStackedWidget* pages_;
    bool fromCode_ = false;
};
