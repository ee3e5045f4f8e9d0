// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

// A titled group of radio items with one selected index. Its click event runs only on a real
// change: when the learner picks another item, or when code assigns a different index, in which
// case the handler runs at once, inside the assignment, with the new index already in place.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const { return index_; }
    void setItemIndex(int index);
    QRadioButton* item(int index) const;

signals:
    void clicked();

private:
    void select(int index);

    QButtonGroup* group_;
    int index_ = 0;
};
