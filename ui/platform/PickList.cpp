// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PickList.h"

#include "TakesNoText.h"

#include <QStandardItemModel>

PickList::PickList(QWidget* parent)
    : QComboBox(parent)
{
    // Focused by a click or Tab only: a turn of the wheel over the list picks, but leaves the
    // focus where it was, so the next typed digit goes to the answer and not into the list.
    setFocusPolicy(Qt::StrongFocus);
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
    // A pick is chosen, never typed: a list view whose current item can be edited asks the
    // system for its keyboard, which a phone then slides over the window.
    if (auto* rows = qobject_cast<QStandardItemModel*>(model()))
        for (int row = 0; row < rows->rowCount(); ++row)
            rows->item(row)->setEditable(false);
    takesNoText(view());
    fromCode_ = false;
}

void PickList::setItemIndex(int index)
{
    fromCode_ = true;
    setCurrentIndex(index);
    fromCode_ = false;
}
