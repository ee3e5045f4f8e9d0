// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Paints the check box in two steps, first the style's indicator without text, then the caption,
// word-wrapped into the area the style reserves for contents.
void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Left in place, the text would be drawn by the style as well.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    painter.drawItemText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, option.palette,
                         isEnabled(), caption, QPalette::WindowText);
}
