#include "PageControl.h"

PageControl::PageControl(QWidget* parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!fromCode_)
            emit changedByUser();
    });
}

void PageControl::showPage(int index)
{
    fromCode_ = true;
    setCurrentIndex(index);
    fromCode_ = false;
}
