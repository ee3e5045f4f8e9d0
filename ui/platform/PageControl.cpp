#include "PageControl.h"

#include <QShortcut>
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
    addPageKeys();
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

// The keyboard's way of switching pages, wherever the focus is in the window.
void PageControl::addPageKeys()
{
    const QKeyCombination next[] = {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown};
    const QKeyCombination previous[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp};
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
