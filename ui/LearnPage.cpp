// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormParts.h"
#include "Looks.h"
#include "MainFormView.h"
#include "StatusLines.h"

#include <QPushButton>
#include <QCoreApplication>

using namespace FormParts;

namespace {

class LearnPage {
    Q_DECLARE_TR_FUNCTIONS(LearnPage)
};

const LabelLook NavyLine{Looks::LightGreen, Looks::Navy, true};
const LabelLook QuestionBox{Looks::White, Looks::Navy, false};

void buildStatusPanel(MainFormView& v, QWidget* board)
{
    QWidget* panel4 = panel(board, "Panel4", {28, 37, 304, 84}, Looks::LightGreen);
    const QFont line = font(13, true);
    v.Label2 = label(panel4, "Label2", {2, 1, 300, 32}, {}, line, NavyLine);
    v.Label4 = label(panel4, "Label4", {2, 33, 300, 31}, {}, line, NavyLine);
    v.Label7 = label(panel4, "Label7", {2, 62, 300, 21}, {}, line, NavyLine);
    for (StyledLabel* centred : {v.Label2, v.Label4, v.Label7})
        centred->setAlignment(Qt::AlignCenter);
}

void buildQuestionPanel(MainFormView& v, QWidget* board)
{
    QWidget* panel3 = panel(board, "Panel3", {16, 138, 327, 107}, Looks::LightGreen);
    shape(panel3, "Shape7", {0, 0, 327, 107}, Looks::White, Looks::LightGreen);
    const QFont big = font(40, true);
    v.Edit1 = label(panel3, "Edit1", {3, 26, 208, 46}, {}, big, QuestionBox);
    v.Edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v.Edit2 = label(panel3, "Edit2", {220, 26, 105, 46}, {}, big, QuestionBox);
    v.Edit2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void buildClockPanel(MainFormView& v, QWidget* board)
{
    QWidget* panel5 = panel(board, "Panel5", {28, 260, 304, 84}, Looks::LightGreen);
    const QFont line = font(16, true);
    v.Label12 = label(panel5, "Label12", {2, 2, 300, 28}, {}, line, NavyLine);
    v.Label5 = label(panel5, "Label5", {2, 30, 300, 26}, {}, line, Looks::Idle);
    v.Label8 = label(panel5, "Label8", {2, 56, 300, 26}, ClockLine::idle(), line, NavyLine);
    for (StyledLabel* centred : {v.Label12, v.Label5, v.Label8})
        centred->setAlignment(Qt::AlignCenter);
}

// Three columns of 60 and rows of 55 with a pixel between keys; "Clear" spans two columns and
// "Enter" the whole width below them.
void buildKeypad(MainFormView& v, QWidget* board)
{
    QWidget* panel1 = panel(board, "Panel1", {365, 27, 183, 326}, Looks::LightGreen);
    const QFont keyFont = font(29, true);
    for (int tag = 1; tag <= 12; ++tag) {
        const int slot = tag - 1;
        QRect place(61 * (slot % 3), 7 + 56 * (slot / 3), 60, 55);
        if (tag == 11)
            place.setWidth(121);
        if (tag == 12)
            place = {0, 231, 182, 88};
        const QString caption = tag <= 9 ? QString::number(tag) : tag == 10 ? "0" : tag == 11 ? LearnPage::tr("Clear") : LearnPage::tr("Enter");
        QPushButton* key = button(panel1, QStringLiteral("Button%1").arg(tag), place, caption, keyFont);
        key->setProperty("Tag", tag);
        v.Keypad[slot] = key;
    }
    v.Button12 = v.Keypad[11];
    v.Button12->setEnabled(false);
}

} // namespace

void buildLearnPage(MainFormView& v, QWidget* page)
{
    QWidget* board = panel(page, "Panel2", {0, 0, 566, 383}, Qt::white);
    shape(board, "Shape1", {357, 12, 198, 360}, Looks::LightGreen, Looks::LightGreen);
    shape(board, "Shape2", {8, 12, 343, 360}, Looks::LightGreen, Looks::LightGreen);
    shape(board, "Shape5", {16, 34, 327, 88}, Looks::LightGreen, Looks::White);
    shape(board, "Shape6", {16, 258, 327, 88}, Looks::LightGreen, Looks::White);
    label(board, "Label25", {68, 350, 230, 16}, LearnPage::tr("---  Use the keyboard or mouse  ---"), font(13, true),
          {Looks::LightGreen, Looks::Black, true})
        ->adjustSize();
    buildStatusPanel(v, board);
    buildQuestionPanel(v, board);
    buildClockPanel(v, board);
    buildKeypad(v, board);
}
