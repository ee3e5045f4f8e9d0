// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/StyledLabel.h"

#include <QRect>
#include <QString>

class QCheckBox;
class QFont;
class QFrame;
class QPushButton;
class QWidget;
class RoundShape;
class PickList;

// Small makers for the window's elements: each names the element, places it and gives it its font.
namespace FormParts {

QFont font(int pixels, bool bold);
// Bold letters, of the size the arrangement gives the element (until then the window's).
QFont bold();
QFrame* panel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour);
RoundShape* shape(QWidget* parent, const QString& name, const QRect& place, const QColor& fill, const QColor& outline);
StyledLabel* label(QWidget* parent, const QString& name, const QRect& place, const QString& text, const QFont& font,
                   const LabelLook& look);
QPushButton* button(QWidget* parent, const QString& name, const QRect& place, const QString& caption, const QFont& font);
PickList* pickList(QWidget* parent, const QString& name, const QRect& place, const QFont& font);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QRect& place, const QString& caption);

} // namespace FormParts
