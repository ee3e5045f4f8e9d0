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

// Every element of the page gets its place and the size of its letters from the arrangement.
namespace {

// Never instantiated: it gives tr() the context "LearnPage", under which the translations of these
// texts are looked up.
class LearnPage {
    Q_DECLARE_TR_FUNCTIONS(LearnPage)
};

const LabelLook NavyLine{Looks::LightGreen, Looks::Navy, true};
const LabelLook QuestionBox{Looks::White, Looks::Navy, false};

// The rectangles stay empty because arrange() later finds the elements by object name and sets
// their places and pixel sizes. A name changed here must change in the arrangement's tables too,
// or place() ends the program with qFatal.
void buildStatusPanel(MainFormView& v, QWidget* board)
{
    QWidget* panel4 = panel(board, "Panel4", {}, Looks::LightGreen);
    v.Label2 = label(panel4, "Label2", {}, {}, bold(), NavyLine);
    v.Label4 = label(panel4, "Label4", {}, {}, bold(), NavyLine);
    v.Label7 = label(panel4, "Label7", {}, {}, bold(), NavyLine);
    for (StyledLabel* centred : {v.Label2, v.Label4, v.Label7})
        centred->setAlignment(Qt::AlignCenter);
}

// The question is right-aligned and the answer left-aligned, so the two face each other across the
// gap: on a desktop Edit1 ends at 3 + 208 = 211 and Edit2 starts at 220.
void buildQuestionPanel(MainFormView& v, QWidget* board)
{
    QWidget* panel3 = panel(board, "Panel3", {}, Looks::LightGreen);
    // Made before the labels because Qt stacks later siblings above earlier ones; made after them,
    // the shape would lie on top of the question and the answer.
    shape(panel3, "Shape7", {}, Looks::White, Looks::LightGreen);
    v.Edit1 = label(panel3, "Edit1", {}, {}, bold(), QuestionBox);
    v.Edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v.Edit2 = label(panel3, "Edit2", {}, {}, bold(), QuestionBox);
    v.Edit2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void buildClockPanel(MainFormView& v, QWidget* board)
{
    QWidget* panel5 = panel(board, "Panel5", {}, Looks::LightGreen);
    v.Label12 = label(panel5, "Label12", {}, {}, bold(), NavyLine);
    v.Label5 = label(panel5, "Label5", {}, {}, bold(), Looks::Idle);
    v.Label8 = label(panel5, "Label8", {}, ClockLine::idle(), bold(), NavyLine);
    for (StyledLabel* centred : {v.Label12, v.Label5, v.Label8})
        centred->setAlignment(Qt::AlignCenter);
}

void buildKeypad(MainFormView& v, QWidget* board)
{
    QWidget* panel1 = panel(board, "Panel1", {}, Looks::LightGreen);
    // The key with tag n is named Button n and stored at Keypad[n - 1]. Tags 10, 11 and 12 are
    // "0", "Clear" and "Enter", the order keyPlace() counts on for its two wide keys.
    for (int tag = 1; tag <= 12; ++tag) {
        const QString caption = tag <= 9 ? QString::number(tag) : tag == 10 ? "0" : tag == 11 ? LearnPage::tr("Clear") : LearnPage::tr("Enter");
        QPushButton* key = button(panel1, QStringLiteral("Button%1").arg(tag), {}, caption, bold());
        key->setProperty("Tag", tag);
        v.Keypad[tag - 1] = key;
    }
    v.Button12 = v.Keypad[11];
    v.Button12->setEnabled(false);
}

} // namespace

void buildLearnPage(MainFormView& v, QWidget* page)
{
    // The background shapes are created before the panels that lie over them, again for the
    // stacking order. The board is the parent of both, so their places count from its corner.
    QWidget* board = panel(page, "Panel2", {}, Qt::white);
    shape(board, "Shape1", {}, Looks::LightGreen, Looks::LightGreen);
    shape(board, "Shape2", {}, Looks::LightGreen, Looks::LightGreen);
    shape(board, "Shape5", {}, Looks::LightGreen, Looks::White);
    shape(board, "Shape6", {}, Looks::LightGreen, Looks::White);
    label(board, "Label25", {}, LearnPage::tr("---  Use the keyboard or mouse  ---"), bold(),
          {Looks::LightGreen, Looks::Black, true});
    buildStatusPanel(v, board);
    buildQuestionPanel(v, board);
    buildClockPanel(v, board);
    buildKeypad(v, board);
}
