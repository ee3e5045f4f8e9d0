#include "PageControl.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace {

// Tabs as wide as their captions need, all of one height.
class FixedHeightTabBar : public QTabBar {
public:
    FixedHeightTabBar(int height, QWidget* parent)
        : QTabBar(parent)
        , height_(height)
    {
        setDrawBase(false);
        setExpanding(false);
    }

protected:
    QSize tabSizeHint(int index) const override { return {QTabBar::tabSizeHint(index).width(), height_}; }

private:
    int height_;
};

constexpr int Border = 4; // the pane's frame around the pages

} // namespace

PageControl::PageControl(int tabHeight, QSize pageSize, QWidget* parent)
    : QWidget(parent)
    , tabs_(new FixedHeightTabBar(tabHeight, this))
    , pages_(new QStackedWidget(this))
{
    tabs_->setGeometry(0, 0, pageSize.width() + 2 * Border, tabHeight);
    pages_->setGeometry(Border, tabHeight + Border, pageSize.width(), pageSize.height());
    setFocusPolicy(Qt::NoFocus);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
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

// Keys that no element inside the pages used: the keyboard's way of switching pages.
void PageControl::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    int step = 0;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown))
        step = 1;
    else if (control && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp))
        step = -1;
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    tabs_->setCurrentIndex((currentIndex() + step + count()) % count());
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
