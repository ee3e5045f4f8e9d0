// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormParts.h"

#include "platform/PickList.h"
#include "platform/RoundShape.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

namespace FormParts {

QFont font(int pixels, bool bold)
{
    QFont made;
    made.setPixelSize(pixels);
    made.setBold(bold);
    return made;
}

QFont bold()
{
    QFont made;
    made.setBold(true);
    return made;
}

// A frameless panel of one colour; give it a frame style for a bevel.
QFrame* panel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour)
{
    auto* made = new QFrame(parent);
    made->setObjectName(name);
    made->setGeometry(place);
    made->setAutoFillBackground(true);
    QPalette colours = made->palette();
    colours.setColor(QPalette::Window, colour);
    made->setPalette(colours);
    return made;
}

RoundShape* shape(QWidget* parent, const QString& name, const QRect& place, const QColor& fill, const QColor& outline)
{
    auto* made = new RoundShape(name, fill, outline, parent);
    made->setGeometry(place);
    return made;
}

StyledLabel* label(QWidget* parent, const QString& name, const QRect& place, const QString& text, const QFont& font,
                   const LabelLook& look)
{
    auto* made = new StyledLabel(name, look, parent);
    made->setGeometry(place);
    made->setFont(font);
    made->setText(text);
    return made;
}

QPushButton* button(QWidget* parent, const QString& name, const QRect& place, const QString& caption, const QFont& font)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    made->setGeometry(place);
    made->setFont(font);
    return made;
}

PickList* pickList(QWidget* parent, const QString& name, const QRect& place, const QFont& font)
{
    auto* made = new PickList(parent);
    made->setObjectName(name);
    made->setGeometry(place);
    // A font set on a drop-down list builds its pop-up at once: where the parent's font is the
    // one wanted already, the list inherits it instead.
    if (font.resolve(made->font()) != made->font())
        made->setFont(font);
    return made;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QRect& place, const QString& caption)
{
    auto* made = new QCheckBox(caption, parent);
    made->setObjectName(name);
    made->setGeometry(place);
    made->setFont(font(11, true));
    return made;
}

} // namespace FormParts
