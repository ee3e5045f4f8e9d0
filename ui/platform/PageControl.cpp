// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageControl.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QWheelEvent>

namespace {

// Tabs as wide as their captions need and as high as the row.
class RowHighTabBar : public QTabBar {
public:
    explicit RowHighTabBar(QWidget* parent)
        : QTabBar(parent)
    {
        setDrawBase(false);
        setExpanding(false);
        setFocusPolicy(Qt::StrongFocus); // a click on a tab leaves the focus on the tab row
    }

protected:
    QSize tabSizeHint(int index) const override { return {QTabBar::tabSizeHint(index).width(), height()}; }
    // Pages change by a click or a key, never by a turn of the wheel over the tabs.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

} // namespace

PageControl::PageControl(QWidget* parent)
    : QWidget(parent)
    , tabs_(new RowHighTabBar(this))
    , pages_(new QStackedWidget(this))
{
    tabs_->setObjectName("PageTabs");
    pages_->setObjectName("PageArea");
    setFocusPolicy(Qt::NoFocus);
    addPageKeys();
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        keepFocusOutOfPages();
        pages_->setCurrentIndex(index);
        if (!fromCode_)
            emit changedByUser();
    });
}

void PageControl::addTab(QWidget* page, const QString& caption)
{
    fromCode_ = true;
    pages_->addWidget(page);
    tabs_->addTab(caption);
    fromCode_ = false;
}

int PageControl::count() const
{
    return tabs_->count();
}

QWidget* PageControl::widget(int index) const
{
    return pages_->widget(index);
}

void PageControl::showPage(int index)
{
    fromCode_ = true;
    tabs_->setCurrentIndex(index);
    fromCode_ = false;
}

// Qt would carry a focus that was on the page going away to a control of the new page, where the
// next typed digit could pick a setting or Enter open a link. The tab row takes it instead.
void PageControl::keepFocusOutOfPages()
{
    if (pages_->isAncestorOf(window()->focusWidget()))
        tabs_->setFocus(Qt::OtherFocusReason);
}

// The keyboard's way of switching pages, wherever the focus is in the window.
void PageControl::addPageKeys()
{
    const QKeyCombination next[] = {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown};
    // Shift+Tab arrives as Backtab; Qt matches it to Shift+Tab shortcuts on every platform, and to
    // Shift+Backtab ones only where it reports the key unchanged (not under X11).
    const QKeyCombination previous[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp};
    for (QKeyCombination key : next)
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { step(1); });
    for (QKeyCombination key : previous)
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { step(-1); });
}

void PageControl::step(int pages)
{
    tabs_->setCurrentIndex((currentIndex() + pages + count()) % count());
}

void PageControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.rect = QRect(0, tabs_->height(), width(), height() - tabs_->height());
    pane.shape = QTabBar::RoundedNorth;
    pane.tabBarSize = tabs_->size();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, pane);
}
