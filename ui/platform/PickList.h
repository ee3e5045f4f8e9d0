// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

// A pick-only drop-down list whose change event comes from the learner only: filling it and
// selecting an item from code raise nothing, and picking the item already chosen is no change.
class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    void setItemIndex(int index);

signals:
    void changedByUser();

private:
    bool fromCode_ = false;
};
