#include "PickList.h"

PickList::PickList(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!fromCode_)
            emit changedByUser();
    });
}

void PickList::setItems(const QStringList& items)
{
    fromCode_ = true;
    clear();
    addItems(items);
    fromCode_ = false;
}

void PickList::setItemIndex(int index)
{
    fromCode_ = true;
    setCurrentIndex(index);
    fromCode_ = false;
}
