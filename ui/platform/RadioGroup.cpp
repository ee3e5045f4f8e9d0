// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Keeps one index in step with a set of exclusive radio buttons whose ids are their places in the
// item list. A pick by hand arrives through idToggled, an assignment through setItemIndex, and
// both end in select, which stores the index before it emits.
RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent)
    , group_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        layout->addWidget(button);
    }
    group_->button(0)->setChecked(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A new pick also toggles the old button off; that signal is skipped.
        if (checked && id != index_)
            select(id);
    });
}

QRadioButton* RadioGroup::item(int index) const
{
    return static_cast<QRadioButton*>(group_->button(index));
}

void RadioGroup::setItemIndex(int index)
{
    if (index == index_)
        return;
    {
        // Unblocked, idToggled would call select too, and clicked would be emitted twice.
        const QSignalBlocker quiet(group_);
        group_->button(index)->setChecked(true);
    }
    select(index);
}

void RadioGroup::select(int index)
{
    index_ = index;
    emit clicked();
}
